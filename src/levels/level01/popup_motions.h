#pragma once

#include "levels/kit/activity.h"

namespace farm::level01 {

/// Without end: what is still to be put in its place shows there as a grey, blinking shape.
inline Action blinkGrey() { return forever(tintTo(0.5s, {150, 150, 150}), tintTo(0.5s, {200, 200, 200})); }

/// What has been used up leaves to the left.
inline Action slideOut() { return backIn(moveBy(0.5s, -kOffRight)); }

}  // namespace farm::level01
