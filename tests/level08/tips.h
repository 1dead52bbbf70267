#pragma once

#include "player/player.h"

namespace farm::level08 {

// Where the pictures show each tool's working end, from the finger that holds it.
constexpr Point kBlades{15, 80};
constexpr Point kFlame{-90, 60};
constexpr Point kScoop{-15, -55};
constexpr Point kJaws{0, -95};

/// Where the finger must be for a tip to be where a hint points, or on the middle of a thing.
inline Point aim(Point tip, const Sprite* target) {
    return Player::inWindow(Player::tipOf(target).value_or(Player::where(target)) - tip);
}

}  // namespace farm::level08
