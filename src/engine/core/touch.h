#pragma once

#include "engine/core/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Where the finger is and where it came down, in scene units.
struct Touch {
    Point location;
    Point start;
    /// It was cut off rather than lifted: it ends, but it taps nothing.
    bool cancelled = false;
};

constexpr int kBackKey = 6;

}  // namespace engine
