#pragma once

#include "levels/kit/horse.h"
#include "levels/kit/level_frame.h"

namespace farm::level01 {

/// The horse as it stands about, in the yard or in its stable. The level's timers keep it moving, and hold on to this.
class IdleHorse final : public Horse {
public:
    /// `voice` runs whenever it tosses its head.
    IdleHorse(
        LevelFrame& frame, Point at, float scale, std::function<void()> voice = [] {});
    IdleHorse(const IdleHorse&) = delete;
    IdleHorse& operator=(const IdleHorse&) = delete;

    /// Its eyes go on moving.
    void stopFidgeting() { level_->cancel(fidgeting_); }
    /// The cloth drops onto its back, in the wool that was chosen last.
    void putOnCloth(Action then);

private:
    void HorseAnimation();

    Layer* level_;
    std::function<void()> voice_;
    TimerId fidgeting_;
};

}  // namespace farm::level01
