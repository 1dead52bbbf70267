#pragma once

#include "shared/layout.h"
#include "shared/motions.h"
#include "shared/sound.h"

namespace farm {

// Opacity is state. The first two look the same.
constexpr int Ready = 255;  // may be touched or worked on now
constexpr int Inert = 254;  // waiting, chosen or done
constexpr int Spent = 150;  // the icon of a finished tool

/// Where things wait that are not in use.
constexpr Point kParked{100000, 100000};
/// How far to the side things wait that slide in.
constexpr Point kOffRight{1000, 0};

inline bool isReady(const Node* node) { return node->opacity() == Ready; }

/// Whether the touch is on a node that is ready for it. One that is hidden never is.
inline bool takes(const Node* node, const Touch& touch) {
    return isReady(node) && node->visible() && node->contains(touch);
}

inline Point noLowerThan(float lowestY, Point point) { return {point.x, std::max(point.y, lowestY)}; }

/// Stops whatever the node is doing and gives it its own size again.
inline void settle(Node* node) {
    node->stopActions();
    node->setScale(1);
}

/// An unseen box: the working end of a tool, or a spot that it is to reach.
inline Sprite* addHitBox(Node* parent, Point at = kParked, Scale scale = 1) {
    return parent->add<Sprite>("Dummy.png", at, {.scale = scale, .hidden = true});
}

/// One rub takes `step` from the opacity of some dirt. Returns whether it is gone now, as it is from 10 down.
inline bool rubAway(Node* dirt, int step) {
    const int left = dirt->opacity() - step;
    dirt->setOpacity(left > 10 ? left : 0);
    return dirt->opacity() == 0;
}

/// Comes in from the side, and then is ready and pulses to `beat`.
inline Action slideIn(Point to, Scale beat) {
    return sequence(backOut(moveTo(0.5s, to)), fadeTo(0s, Ready), pulse(beat));
}
inline Action slideOutLeft() { return backIn(moveBy(0.5s, -kOffRight)); }
inline Action slideOutRight() { return backIn(moveBy(0.5s, kOffRight)); }

/// Something that the child does in a level: a step or a popup. The level owns it, and the scene owns its nodes;
/// call-backs may hold on to it, since they die with the level. It hears no touch while the level is busy.
class Activity {
public:
    Activity() = default;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity() = default;

    virtual void touchBegan(const Touch&) {}
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
};

}  // namespace farm
