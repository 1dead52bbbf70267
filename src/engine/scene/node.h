#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/touch.h"
#include "engine/scene/action.h"

namespace engine {

class Renderer;

/// How a node starts out in its parent.
struct Setup {
    int z = 0;
    std::optional<Point> anchor{};
    Scale scale{};
    float rotation = 0;
    int opacity = 255;
    bool hidden = false;
    std::optional<int> globalZ{};
};

using TimerId = std::uint64_t;

/// An element of the scene tree. Its parent owns it, so a plain pointer to it is good for as long as the scene lives.
/// Its actions and timers run while it is in the running scene, and die with it.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. Children are placed from their parent's lower left corner. Those below z 0 are drawn behind it;
    // those of one z in the order in which they got it.

    /// Adds a node that is made from a file: a sprite, a button, a particle system.
    template <class T>
    T* add(std::string_view file, Point at = {}, const Setup& setup = {}) {
        return add(std::make_shared<T>(file), at, setup);
    }
    /// Adds a node that is made from nothing: a plain node, a layer.
    template <class T>
    T* add(Point at = {}, const Setup& setup = {}) {
        return add(std::make_shared<T>(), at, setup);
    }
    template <class T>
    T* add(const std::shared_ptr<T>& child, Point at = {}, const Setup& setup = {}) {
        adopt(child, at, setup);
        return child.get();
    }
    Node* parent() const { return parent_; }
    /// Back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    int z() const { return z_; }
    void setZ(int z);
    /// Sorts across the whole tree; a node without one takes its parent's.
    std::optional<int> globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }

    // Place and look. Angles are in degrees, clockwise.

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    Size size() const { return size_; }
    /// The middle, in the space of the children.
    Point middle() const { return size_.middle(); }
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    float rotation() const { return rotationX_; }
    float rotationY() const { return rotationY_; }
    void setRotation(float degrees) { setRotation(degrees, degrees); }
    /// The x angle leans the node's upright, the y angle its base line.
    void setRotation(float degreesX, float degreesY);
    /// A byte, which reads back as it was set and is multiplied down the tree when drawn.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(opacity); }
    bool visible() const { return visible_; }
    /// Whether it and all its ancestors are visible.
    bool showing() const { return visible_ && (!parent_ || parent_->showing()); }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Spaces. A hidden or transparent node keeps its box.

    virtual Transform toParent() const;
    Transform toScene() const;
    Point toLocal(Point scenePoint) const { return toScene().undo(scenePoint); }
    Point toLocal(const Touch& touch) const { return toLocal(touch.location); }
    /// Axis-aligned, in the parent's space.
    Rect box() const { return toParent().around({{}, size_}); }
    bool contains(Point pointInParent) const { return box().contains(pointInParent); }
    /// Whether the box holds the finger, wherever in the tree this node is.
    bool contains(const Touch& touch) const { return contains(parent_->toLocal(touch)); }
    /// Compares the two boxes as they are, each in the space of its own parent.
    bool meets(const Node* other) const { return box().meets(other->box()); }

    // Time. What a call-back starts first advances in the next frame.

    void run(Action action);
    /// Runs the steps in sequence.
    template <std::same_as<Action>... More>
    void run(Action first, Action second, More... more) {
        std::vector<Action> steps;
        steps.push_back(std::move(first));
        steps.push_back(std::move(second));
        (steps.push_back(std::move(more)), ...);
        runSequence(std::move(steps));
    }
    void stopActions();
    /// Whether an action is running. Timers do not count.
    bool busy() const;

    TimerId after(Time wait, std::function<void()> function);
    /// First after one interval. An interval of 0 means every frame.
    TimerId every(Time interval, std::function<void()> function);
    void cancel(TimerId timer);
    void cancelTimers();

    // What a kind of node may override.

    /// Every node of the running scene is offered a touch, front to back. One that returns true hears the rest of it.
    virtual bool onTouchesBegan(const Touch&) { return false; }
    virtual void onTouchesMoved(const Touch&) {}
    virtual void onTouchesEnded(const Touch&) {}
    /// A touch that is cut off (the window is put away, the system takes the gesture) ends as a lifted finger does, so
    /// that what followed it goes where it goes when let go. Its `cancelled` says that it taps nothing.
    virtual void onTouchesCancelled(const Touch& touch) { onTouchesEnded(touch); }
    /// Whether a touch that this node takes is kept from the nodes behind it.
    virtual bool swallowsTouches() const { return false; }
    virtual void onKeyReleased(int /*key*/) {}

    /// Called every frame before the actions advance. It must leave the tree as it is.
    virtual void update(Time) {}
    virtual void draw(Renderer&, const Transform& /*toTarget*/, float /*opacity*/) const {}
    /// Whether `draw` sees to the children too.
    virtual bool drawsChildren() const { return false; }

protected:
    void setSize(Size size) { size_ = size; }

private:
    friend class SceneManager;

    void adopt(const std::shared_ptr<Node>& child, Point at, const Setup& setup);
    void insertInOrder(std::shared_ptr<Node> child);
    void runSequence(std::vector<Action> steps);
    TimerId start(Action action, bool isTimer);
    void stopIf(const std::function<bool(const Performance&)>& test);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Performance>> performances_;
    Point position_;
    Size size_;
    Point anchor_{0.5, 0.5};
    Scale scale_;
    float rotationX_ = 0, rotationY_ = 0;
    int z_ = 0;
    std::optional<int> globalZ_;
    int tag_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
};

}  // namespace engine
