#pragma once

#include "levels/kit/activity.h"

namespace farm::level08 {

/// The thin string of bubbles that rises from the crab's mouth, and from the bed of the pond.
constexpr const char* kBubbleString = "BubbleDrop\x10Particle.plist";

/// A crab that crosses the bed of the pond again and again, blinking and blowing bubbles. It waits out of sight, and
/// the window reaches `beyond` farther into the pond on either side than the design's does.
void addCrab(Node* parent, float beyond);

}  // namespace farm::level08
