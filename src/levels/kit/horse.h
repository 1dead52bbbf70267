#pragma once

#include "levels/kit/activity.h"

namespace farm {

/// The farm's horse, facing left. It blinks by itself, and starts without its shoe and its cloth.
class Horse {
public:
    Horse(Node* parent, Point at, float scale = 1);

    Sprite* body() const { return body_; }
    Sprite* shoe() const { return shoe_; }
    Sprite* cloth() const { return cloth_; }
    Sprite* eyebrow() const { return eyebrow_; }

    /// From now on.
    void breathe();
    /// Picks the cloth's picture by the wool's number, 1 to 7.
    void setWool(int wool);

    /// Looks one of the first `directions` ways, by lot.
    void HorseEyeBallAnimation(int directions = 4);
    void flickEars(int times = 4);
    void swishTail();
    void nod(int times);
    void chew(int times);
    static void neigh();
    /// Lowers its head, nibbles for three seconds and raises it again; `lowered` runs when the nibbling begins.
    void graze(std::function<void()> lowered = [] {});

private:
    Sprite* body_;
    Sprite* neck_;
    Sprite* tail_;
    Sprite* shoe_;
    Sprite* cloth_;
    Sprite* face_;
    Sprite* lips_;
    Sprite* eyeball_;
    Sprite* eyebrow_;
    std::array<Sprite*, 2> ears_{};
};

}  // namespace farm
