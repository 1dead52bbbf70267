/*
 * Holds level 8 as one layer that owns the frame, the panel, the pond and the steps, and passes
 * touches straight to the frame. The steps are built on the panel and the pond, so the order of
 * the members matters.
 */
#pragma once

#include "levels/level08/boat_folding.h"
#include "levels/level08/dust_netting.h"
#include "levels/level08/litter_plucking.h"
#include "levels/level08/net_cutting.h"
#include "levels/level08/oil_pumping.h"
#include "levels/level08/pipe_welding.h"

namespace farm {

/// Level 8: the fish are freed and their pond is cleaned, and then a paper boat is folded to sail on it.
class FishView8 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<FishView8>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void ViewStart();

    // Comes first because rewards_ and tools_ are built from it, and members are initialised in
    // the order they are declared.
    LevelFrame frame_{*this};
    RewardPopup rewards_{frame_, "KV_Level_8_ThumbButtons%d"};
    ToolPanel tools_{frame_, ToolPanel::Mount::LevelLayer, {{3, 0.3s}, {5, 0.5s}}};
    // This and the members below are empty until init() fills them. They are destroyed in reverse,
    // so paper_ goes before the folding_ it refers to.
    std::optional<level08::Pond> pond_;
    std::optional<level08::NetCutting> cutter_;
    std::optional<level08::PipeWelding> welder_;
    std::optional<level08::OilPumping> pump_;
    std::optional<level08::DustNetting> dustNet_;
    std::optional<level08::LitterPlucking> plucker_;
    std::optional<level08::BoatFolding> folding_;
    std::optional<level08::Paper> paper_;
};

}  // namespace farm
