#pragma once

#include "app/layout.h"

namespace farm::level01 {

/// The home for an icon that is to stand 15 units above a design point, however far the panel stretches that point.
inline Point raisedHome(Point design) { return design + Point{0, 15 / edge(1, 1).y}; }

}  // namespace farm::level01
