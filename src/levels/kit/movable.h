#pragma once

#include <limits>

#include "levels/kit/level_frame.h"

namespace farm {

/// Something that the child picks up where it lies and drags about. The scene owns its sprites.
class Movable {
public:
    Movable() = default;
    /// It follows the finger no lower than `lowestY`; its working end is at `reach` from the finger.
    Movable(LevelFrame& frame, Sprite* sprite, float lowestY = std::numeric_limits<float>::lowest(), Point reach = {});
    /// For something that is taken from `source`, and is another sprite while it is in hand.
    Movable(LevelFrame& frame, Sprite* source, Sprite* inHand, float lowestY);

    Sprite* operator->() const { return inHand_; }
    Sprite* source() const { return source_; }
    /// The unseen box at its working end, a sibling of it.
    Node* tip() const { return tip_; }
    bool held() const { return held_; }

    // Each of these three says whether the touch concerned it.

    bool pickUp(const Touch& touch);
    bool follow(const Touch& touch);
    /// Let go too early: the level is held for as long as it takes to `flyHome`. `effect` may be null.
    bool release(const char* effect = "Panel Exit.mp3");

    /// The finger has no more say over it.
    void letGo() { held_ = false; }
    /// It is let go and cannot be picked up again.
    void putDown();
    /// Back to where it was picked up.
    Action flyHome() const { return moveTo(0.5s, heldStartPosition_); }
    Action somersaultHome() const { return together(flyHome(), rotateBy(0.5s, -360)); }

private:
    LevelFrame* frame_ = nullptr;
    Sprite* source_ = nullptr;
    Sprite* inHand_ = nullptr;
    Node* tip_ = nullptr;
    float lowestY_ = 0;
    Point reach_;
    Point heldStartPosition_;
    bool held_ = false;
};

}  // namespace farm
