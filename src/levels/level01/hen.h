#pragma once

#include "levels/kit/activity.h"

namespace farm::level01 {

/// The hen, who flutters up from her perch now and then.
void addHen(Node* yard);

}  // namespace farm::level01
