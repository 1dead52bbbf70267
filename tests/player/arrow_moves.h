#pragma once

#include "player/chores.h"

// Moves of the levels that have arrow tools and fruit to pick.
namespace farm {

/// Takes hold of a thing, and drags it until the point at `reach` from the finger is on the point of the first arrow
/// that shows. Takes shots under `name` before and on the way. Returns whether there was an arrow.
bool bringToArrow(Player& player, const Sprite* thing, const std::string& name, Point reach = {});

/// Carries a ready fruit to the basket: the first from where the hand that shows the way starts. Returns whether there
/// was one.
bool moveInFruitPicking(Player& player, std::string_view fruits);

}  // namespace farm
