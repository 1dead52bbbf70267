#pragma once

#include "levels/level10/hungry_horse.h"

namespace farm::level10 {

/// The child carries the bucket to the horse's mouth. The drink ends the level.
class Watering final : public Activity {
public:
    Watering(LevelFrame& frame, HungryHorse& horse);

    void start();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void endDrink();
    Action goHome();

    LevelFrame& frame_;
    HungryHorse& horse_;
    Sprite* bucket_;
    Sprite* hintHand_;
    bool held_ = false;
};

}  // namespace farm::level10
