/*
 * Keeps a standing horse moving with two timers, one for its eyes and one for a random movement,
 * and drops the chosen cloth onto its back.
 */
#include "levels/level01/idle_horse.h"

namespace farm::level01 {

IdleHorse::IdleHorse(LevelFrame& frame, Point at, float scale, std::function<void()> voice)
    : Horse(frame.game(), at, scale), level_(frame.level()), voice_(std::move(voice)) {
    level_->every(6s, [this] { HorseEyeBallAnimation(); });
    // Only this timer's id is kept, so stopFidgeting() ends the random movements and not the eyes.
    fidgeting_ = level_->every(7s, [this] { HorseAnimation(); });
}

void IdleHorse::HorseAnimation() {
    switch (randomInt(1, 4)) {
        case 1: flickEars(); break;
        case 2: swishTail(); break;
        case 3:
            voice_();
            flickEars();
            nod(2);
            chew(2);
            break;
        default: graze();
    }
}

void IdleHorse::putOnCloth(Action then) {
    setWool(WhichHorseCloth);
    cloth()->show();
    // Raised by 50 and then lowered by 50, the cloth ends where it was placed.
    cloth()->setPosition(cloth()->position() + Point{0, 50});
    cloth()->run(moveBy(0.3s, {0, -50}), std::move(then));
}

}  // namespace farm::level01
