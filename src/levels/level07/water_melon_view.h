/*
 * Declares the layer that owns the whole level and passes touches and keys to its frame. The parts
 * are optionals because init() fills them, in an order that suits their references to each other.
 * Members are destroyed in reverse order, so the tools go before the panel, the bin and the field
 * that they refer to, and the frame goes last.
 */
#pragma once

#include <deque>

#include "levels/kit/broom.h"
#include "levels/kit/tap_invitation.h"
#include "levels/level07/germ_hunt.h"
#include "levels/level07/leaf_cutting.h"
#include "levels/level07/melon_carving.h"
#include "levels/level07/planting.h"
#include "levels/level07/scarecrow_building.h"

namespace farm {

/// Level 7: an overgrown field is cleared and planted anew, and its biggest melon becomes a scarecrow's head.
class WaterMelonView7 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<WaterMelonView7>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void addTools();
    void addScarecrowParts();
    // Needs the panel, so init() calls it only after addTools(), with a delay of one second.
    void ViewStart() { panel_->SidePanelCome(); }

    LevelFrame frame_{*this};
    std::optional<level07::Field> field_;
    std::optional<HintRings> rings_;
    std::optional<LitterBin> bin_;
    std::optional<ToolPanel> panel_;
    std::optional<Broom> broom_;
    std::optional<level07::LeafCutting> leafCutting_;
    std::optional<level07::GermHunt> germHunt_;
    std::optional<level07::Digging> digging_;
    std::optional<level07::Sowing> sowing_;
    std::optional<level07::Watering> watering_;
    std::optional<TapInvitation> melonTap_;
    std::optional<level07::MelonCarving> carving_;
    // A deque leaves its elements in place when another is added at the end, so pointers to
    // earlier parts stay valid.
    std::deque<level07::ScarecrowPart> scarecrowParts_;
    std::optional<level07::ScarecrowHead> head_;
};

}  // namespace farm
