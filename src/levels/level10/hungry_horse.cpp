/*
 * Dresses the level's horse and keeps it moving with small idle gestures on a repeating timer.
 * Eating and drinking cancel that timer through fidgeting_, and startFidgeting() sets a new one.
 */
#include "levels/level10/hungry_horse.h"

namespace farm::level10 {

HungryHorse::HungryHorse(LevelFrame& frame) : level_(frame.level()), horse_(frame.game(), {1010, 391}) {
    horse_.breathe();
    horse_.shoe()->show();
    horse_.cloth()->show();
    if (WhichHorseCloth != 0) horse_.setWool(WhichHorseCloth);
    level_->every(6s, [this] { horse_.HorseEyeBallAnimation(3); });
    startFidgeting();
}

void HungryHorse::startFidgeting() {
    fidgeting_ = level_->every(7s, [this] { HorseAnimation(); });
}

void HungryHorse::HorseAnimation() {
    // A 2 only swishes the tail; 1 and 3 both flick the ears, and 3 adds the nod.
    const int choice = randomInt(1, 3);
    if (choice == 2) return horse_.swishTail();
    horse_.flickEars();
    if (choice == 3) horse_.nod(2);
}

void HungryHorse::EatAnimation() {
    level_->cancel(fidgeting_);
    horse_.flickEars(8);
    horse_.nod(4);
    horse_.chew(4);
}

void HungryHorse::DrinkAnimation() {
    level_->cancel(fidgeting_);
    horse_.graze([] { audio().loopEffect("DrinkWater.mp3"); });
}

}  // namespace farm::level10
