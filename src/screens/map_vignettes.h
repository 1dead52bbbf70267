#pragma once

#include "engine/scene/node.h"
#include "shared/globals.h"

namespace farm {

/// Adds the little moving pictures that stand for the ten levels on the map.
void addVignettes(Node* map);

}  // namespace farm
