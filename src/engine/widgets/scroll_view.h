#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A window, placed by its lower left corner, onto content that a finger drags along one axis. It never swallows.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Direction direction, Size viewSize, Size contentSize);

    /// The parent of what scrolls.
    Node* content() const { return content_; }
    /// The content's position in the view: (0, 0) shows its left or bottom end.
    Point offset() const { return content_->position(); }
    /// The offset that shows the right or top end.
    Point farOffset() const;
    void setOffset(Point offset);
    void scrollTo(Time duration, Point offset);

    void setTouchEnabled(bool enabled);
    /// Whether the content may be pulled past its ends, to spring back.
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool shows(const Touch& touch) const { return Rect{{}, size()}.contains(toLocal(touch)); }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override { grip_.reset(); }
    void onTouchesCancelled(const Touch&) override { grip_.reset(); }
    void update(Time time) override;
    void draw(Renderer& renderer, const Transform& toTarget, float opacity) const override;
    bool drawsChildren() const override { return true; }

private:
    struct Grip {
        float finger;  // where it came down, along the axis
        float offset;  // at that moment
        bool dragging = false;
    };

    float along(Point point) const { return direction_ == Direction::Horizontal ? point.x : point.y; }
    float withinEnds(float offset) const;
    void slideTo(float offset);

    Direction direction_;
    Size contentSize_;
    Node* content_;
    bool touchEnabled_ = true;
    bool bounces_ = true;
    std::optional<Grip> grip_;
    float speed_ = 0;
    float lastOffset_ = 0;
};

}  // namespace engine
