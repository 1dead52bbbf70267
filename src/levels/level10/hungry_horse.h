#pragma once

#include "levels/kit/horse.h"
#include "levels/kit/level_frame.h"

namespace farm::level10 {

/// The horse in its field, wearing the cloth that was knitted last.
class HungryHorse {
public:
    static constexpr Rect kMouth{{602, 312}, {70, 65}};

    explicit HungryHorse(LevelFrame& frame);

    /// Both stop its fidgeting.
    void EatAnimation();
    void DrinkAnimation();
    void startFidgeting();

private:
    void HorseAnimation();

    Layer* level_;
    Horse horse_;
    TimerId fidgeting_ = 0;
};

}  // namespace farm::level10
