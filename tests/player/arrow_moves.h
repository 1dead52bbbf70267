#pragma once

#include "player/chores.h"

// Moves of the levels that have arrow tools and fruit to pick.
namespace farm {

/// Presses at `from`, and drags until the point at `reach` from the finger, the working end of what is in hand, is on
/// the point of the first arrow that shows. Takes shots under `name` before and on the way. Returns whether there was
/// an arrow.
bool bringToArrow(Player& player, Point from, const std::string& name, Point reach = {});
inline bool bringToArrow(Player& player, const Sprite* thing, const std::string& name, Point reach = {}) {
    return bringToArrow(player, Player::where(thing), name, reach);
}

/// Carries a ready fruit to the basket, from where the hint hand starts if it shows. Returns whether there was one.
bool moveInFruitPicking(Player& player, std::string_view fruits);

}  // namespace farm
