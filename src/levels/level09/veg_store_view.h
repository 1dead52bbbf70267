/*
 * Declares the layer that owns all the steps of level nine and hands its touches and keys on to
 * the frame. The steps hold references to one another, so the order of the members matters.
 */
#pragma once

#include "levels/kit/broom.h"
#include "levels/kit/litter_bin.h"
#include "levels/kit/tap_invitation.h"
#include "levels/level09/board_puzzle.h"
#include "levels/level09/clay_mixing.h"
#include "levels/level09/cloth_stitching.h"
#include "levels/level09/mango_gathering.h"
#include "levels/level09/stall_cleaning.h"

namespace farm {

/// Level 9: a neglected vegetable stall is tidied, cleaned and mended.
class VegStore_View9 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<VegStore_View9>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void addTools();
    void ViewStart();

    // Declared first, and so destroyed last: the steps below are built with a reference to it.
    LevelFrame frame_{*this};
    // The optionals stay empty until init fills them, since their constructors need the game layer
    // or an earlier step. Nothing may use them before that.
    std::optional<level09::Stall> stall_;
    std::optional<HintRings> rings_;
    std::optional<LitterBin> bin_;
    std::optional<level09::MangoGathering> mangoes_;
    std::optional<level09::ClothStitching> stitching_;
    // Stands before the tools, which are built on it and so are destroyed ahead of it.
    std::optional<ToolPanel> panel_;
    std::optional<Broom> broom_;
    std::optional<level09::LeafTrimming> leafTrimming_;
    std::optional<level09::Wiping> wiping_;
    std::optional<level09::Needle> needle_;
    std::optional<level09::SandPouring> sandPouring_;
    std::optional<level09::Soaking> soaking_;
    std::optional<TapInvitation> boardTap_;
    std::optional<level09::BoardPuzzle> puzzle_;
};

}  // namespace farm
