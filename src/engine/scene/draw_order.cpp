/*
 * Flattens a node tree into a list in local order and then sorts it by global z, once for drawing
 * and once, reversed, for going through the nodes from the front. Both sorts must be stable, since
 * nodes of equal global z keep their local order only through that. The drawing walk leaves out
 * what cannot be seen; the other lists every node.
 */
#include "engine/scene/draw_order.h"

#include <algorithm>

namespace engine {
namespace {

struct Drawn {
    const Node* node;
    Transform toTarget;
    float opacity;
    int globalZ;
};

struct Listed {
    Node* node;
    int globalZ;
};

/// Visits the children behind the node, then the node, then the other children.
void inLocalOrder(const Node& node, auto visitSelf, auto visitChild) {
    // Relies on the children being in ascending z: the first loop stops at the first one that is
    // not negative.
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->z() < 0; ++child) visitChild(**child);
    visitSelf();
    for (; child != node.children().end(); ++child) visitChild(**child);
}

void collect(const Node& node, const Drawn& parent, std::vector<Drawn>& list) {
    // Leaves out the whole subtree, whose opacity would be multiplied by 0 anyway.
    if (!node.visible() || node.opacity() == 0) return;
    // Everything is accumulated from the parent: at a parent opacity of 0.5, a node of 102 gets
    // 0.5 * 102 / 255 = 0.2. A global z of its own replaces the inherited one.
    const Drawn self{&node, parent.toTarget * node.toParent(),
                     parent.opacity * static_cast<float>(node.opacity()) / 255,
                     node.globalZ().value_or(parent.globalZ)};
    // Such a node draws its children itself, so listing them would draw them twice.
    if (node.drawsChildren()) return list.push_back(self);
    inLocalOrder(
        node, [&] { list.push_back(self); }, [&](const Node& child) { collect(child, self, list); });
}

void collect(Node& node, int parentZ, std::vector<Listed>& list) {
    const int globalZ = node.globalZ().value_or(parentZ);
    inLocalOrder(
        node,
        [&] {
            list.push_back({&node, globalZ});
        },
        [&](Node& child) { collect(child, globalZ, list); });
}

}  // namespace

void drawTree(const Node& root, Renderer& renderer, const Transform& parentToTarget, float parentOpacity) {
    std::vector<Drawn> list;
    collect(root, {nullptr, parentToTarget, parentOpacity, 0}, list);
    std::ranges::stable_sort(list, {}, &Drawn::globalZ);
    for (const Drawn& each : list) each.node->draw(renderer, each.toTarget, each.opacity);
}

std::vector<std::shared_ptr<Node>> frontToBack(Node& root) {
    std::vector<Listed> list;
    collect(root, 0, list);
    std::ranges::stable_sort(list, {}, &Listed::globalZ);
    std::vector<std::shared_ptr<Node>> nodes;
    nodes.reserve(list.size());
    // The shared pointers keep the nodes alive for the caller even if the tree changes meanwhile.
    // Each node must already be owned by one, or shared_from_this throws.
    for (auto each = list.rbegin(); each != list.rend(); ++each) nodes.push_back(each->node->shared_from_this());
    return nodes;
}

}  // namespace engine
