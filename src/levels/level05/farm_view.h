/*
 * Holds the whole level as one layer and passes its touches to the frame, which the activities
 * share. The frame, rewards and panel exist from construction, while the optional members stay
 * empty until init() has a game layer to build them on.
 */
#pragma once

#include "levels/level05/apple_picking.h"
#include "levels/level05/basket_mending.h"
#include "levels/level05/cloth_knitting.h"
#include "levels/level05/grass_rolling.h"
#include "levels/level05/sowing.h"
#include "levels/level05/watering.h"

namespace farm {

/// Level 5: watering, picking apples, rolling grass and sowing; then the scarecrow is made as good as new.
class FarmView5 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<FarmView5>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void ViewStart() { panel_.SidePanelCome(); }

    // Members are initialised in the order of declaration, so the frame must stay above the
    // rewards and the panel, which are built from it.
    LevelFrame frame_{*this};
    RewardPopup rewards_{frame_, "KV_Level_5_ThumbButtons%d"};
    ToolPanel panel_{frame_, ToolPanel::Mount::GameLayer, {{3, 0.3s}, {5, 0.5s}, {7, 0s}}};
    // These are destroyed from the bottom up, so a popup or tool goes before the field, scarecrow
    // or apples that it refers to. Keep anything referred to above its users.
    std::optional<level05::ApplePicking> apples_;
    std::optional<level05::Field> field_;
    std::optional<level05::Scarecrow> scarecrow_;
    std::optional<level05::Watering> plantWatering_;
    std::optional<level05::BasketCarrying> basket_;
    std::optional<level05::GrassRolling> rolling_;
    std::optional<level05::Sowing> sowing_;
    std::optional<level05::Watering> tomatoWatering_;
    std::optional<PopupOpener> brush_;
    std::optional<level05::BasketMending> mending_;
    std::optional<PopupOpener> wool_;
    std::optional<level05::ClothKnitting> knitting_;
};

}  // namespace farm
