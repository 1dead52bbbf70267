#pragma once

#include "levels/kit/activity.h"

namespace farm::level09 {

/// The stall and what lies around it, back to front. The game layer owns it all; the steps work on it.
struct Stall {
    explicit Stall(Node* game);

    Sprite* clothCrack;
    Sprite* fruitBoard;
    /// The gaps in the heap of mangoes, hidden until they are filled.
    std::vector<Sprite*> slots;
    std::vector<Sprite*> leaves;
    Sprite* clay;
    Sprite* sandHeap;
    std::vector<Sprite*> dirtSpots, dirtPiles, litter, fallenMangoes;
};

}  // namespace farm::level09
