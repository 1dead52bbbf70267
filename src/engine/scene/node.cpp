/*
 * Keeps a node's place in the tree, works out its transforms and holds its performances. These are
 * only listed here: the scene manager collects and advances them, and `over` tells it which ones
 * to leave alone.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/actions.h"

namespace engine {

// Performances and children may outlive the node through other owners, so neither may go on using
// it.
Node::~Node() {
    for (const auto& performance : performances_) performance->over = true;
    for (const auto& child : children_) child->parent_ = nullptr;
}

// Overwrites what was set on the child before, even with the defaults of `setup`; only the anchor
// is kept if none is given. `z_` must be set before the child is inserted.
void Node::adopt(const std::shared_ptr<Node>& child, Point at, const Setup& setup) {
    assert(!child->parent_);
    child->parent_ = this;
    child->position_ = at;
    child->z_ = setup.z;
    child->anchor_ = setup.anchor.value_or(child->anchor_);
    child->scale_ = setup.scale;
    child->setRotation(setup.rotation);
    child->setOpacity(setup.opacity);
    child->visible_ = !setup.hidden;
    child->globalZ_ = setup.globalZ;
    insertInOrder(child);
}

// Needs `children_` sorted by z. Among 0, 0, 1 a new 0 goes third, behind its equals in the list.
void Node::insertInOrder(std::shared_ptr<Node> child) {
    const auto place = std::partition_point(children_.begin(), children_.end(),
                                            [&](const auto& other) { return other->z_ <= child->z_; });
    children_.insert(place, std::move(child));
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    // Keeps the node alive while it is out of its parent's list.
    std::shared_ptr<Node> self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insertInOrder(std::move(self));
}

void Node::setRotation(float degreesX, float degreesY) {
    rotationX_ = degreesX;
    rotationY_ = degreesY;
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotationX_ != 0 || rotationY_ != 0) {
        const float lean = rotationX_ * kRadiansPerDegree;
        const float slope = rotationY_ * kRadiansPerDegree;
        // With both angles at 90 the x axis becomes (0, -1) and the y axis (1, 0), a clockwise
        // quarter turn.
        transform.xAxis = Point{std::cos(slope), -std::sin(slope)} * scale_.x;
        transform.yAxis = Point{std::sin(lean), std::cos(lean)} * scale_.y;
    }
    // Puts the anchor on the position: unscaled and unrotated, size 100 x 50 with a middle anchor
    // at (200, 100) has its origin at (150, 75).
    transform.origin = position_ - transform.along({anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Transform Node::toScene() const { return parent_ ? parent_->toScene() * toParent() : toParent(); }

TimerId Node::start(Action action, bool isTimer) {
    // Shared by all nodes, so numbers are unique and rise in order of starting. 0 is never given
    // out.
    static std::uint64_t started = 0;
    performances_.push_back(std::make_shared<Performance>(Performance{*this, std::move(action), ++started, isTimer}));
    return started;
}

void Node::run(Action action) { start(std::move(action), false); }

void Node::runSequence(std::vector<Action> steps) { run(sequence(std::move(steps))); }

TimerId Node::after(Time wait, std::function<void()> function) {
    return start(sequence(delay(wait), call(std::move(function))), true);
}

TimerId Node::every(Time interval, std::function<void()> function) {
    return start(forever(delay(interval), call(std::move(function))), true);
}

bool Node::busy() const {
    return std::ranges::any_of(performances_, [](const auto& each) { return !each->isTimer && !each->over; });
}

void Node::stopIf(const std::function<bool(const Performance&)>& test) {
    // Marked before it is erased, because the scene manager may still have it listed for this
    // frame.
    for (const auto& performance : performances_) performance->over |= test(*performance);
    std::erase_if(performances_, [](const auto& performance) { return performance->over; });
}

void Node::stopActions() {
    stopIf([](const Performance& performance) { return !performance.isTimer; });
}

void Node::cancelTimers() {
    stopIf([](const Performance& performance) { return performance.isTimer; });
}

void Node::cancel(TimerId timer) {
    stopIf([&](const Performance& performance) { return performance.number == timer; });
}

}  // namespace engine
