#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Draws `root` and what is below it. `parentToTarget` stands for all its ancestors.
void drawTree(const Node& root, Renderer& renderer, const Transform& parentToTarget = {}, float parentOpacity = 1);

/// All nodes of a tree, hidden ones too, the one in front first.
std::vector<std::shared_ptr<Node>> frontToBack(Node& root);

}  // namespace engine
