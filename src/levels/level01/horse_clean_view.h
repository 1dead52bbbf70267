#pragma once

#include "levels/kit/arrow_tool.h"
#include "levels/level01/blanket_knitting.h"
#include "levels/level01/dung_clearing.h"
#include "levels/level01/horse_shoeing.h"
#include "levels/level01/horse_watering.h"

namespace farm {

/// The stable, a scene that level 1 pushes over itself: it is cleared, and the horse is shod, given a blanket and
/// watered. It pops itself, and leaves only `WhichHorseCloth` behind.
class HorseCleanView1 final : public Layer {
public:
    static std::shared_ptr<HorseCleanView1> create() { return make<HorseCleanView1>(); }
    static std::shared_ptr<Scene> createScene() { return sceneWith(create()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void ViewStart() { clearing_->start(); }
    void wearShoe();

    LevelFrame frame_{*this};
    RewardPopup rewards_{frame_, "KV_Level_01_ThumbButtons%d"};
    HintRings hintRings_{frame_.game()};
    std::optional<level01::IdleHorse> horse_;

    std::optional<level01::DungClearing> clearing_;
    std::optional<ToolPanel> tools_;
    std::optional<PopupOpener> horseshoe_, blanket_;
    std::optional<level01::HorseShoeing> stuffPopup_;
    std::optional<level01::BlanketKnitting> clothPopup_;
    std::optional<level01::HorseWatering> watering_;
};

}  // namespace farm
