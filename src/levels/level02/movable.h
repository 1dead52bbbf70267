#pragma once

#include <limits>

#include "levels/kit/level_frame.h"

namespace farm::level02 {

/// Something in a popup that the child picks up and drags. The scene owns its sprites.
class Movable {
public:
    Movable() = default;
    Movable(LevelFrame& frame, Sprite* sprite, float lowestY = std::numeric_limits<float>::lowest())
        : Movable(frame, sprite, sprite, lowestY) {}
    /// For something that is taken from `source` and is another sprite while it is in hand.
    Movable(LevelFrame& frame, Sprite* source, Sprite* inHand, float lowestY)
        : frame_(&frame), source_(source), inHand_(inHand), lowestY_(lowestY) {}

    Sprite* operator->() const { return inHand_; }
    Sprite* source() const { return source_; }
    bool held() const { return held_; }

    // Each of these three says whether the touch concerned it.

    /// What a cancelled touch has left in hand is not picked up anew: the next touch carries it on.
    bool pickUp(const Touch& touch);
    /// It and the level's hit point go to the finger, in the popup's space.
    bool follow(const Touch& touch);
    /// Let go too early: the level is held for as long as it takes to `flyHome`.
    bool release();

    /// The finger has no more say over it.
    void letGo() { held_ = false; }
    /// It is let go and cannot be picked up again.
    void putDown();
    /// Back to where it was picked up.
    Action flyHome() const { return moveTo(0.5s, heldStartPosition_); }

private:
    LevelFrame* frame_ = nullptr;
    Sprite* source_ = nullptr;
    Sprite* inHand_ = nullptr;
    float lowestY_ = 0;
    Point heldStartPosition_;
    bool held_ = false;
};

}  // namespace farm::level02
