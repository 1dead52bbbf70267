/*
 * Offers three repairs at once and ends the level when the last one reports back. They share one
 * callback, so the order of finishing is free: stillBroken_ goes 3, 2, 1, 0.
 */
#include "levels/level03/repairs.h"

namespace farm::level03 {

Repairs::Repairs(LevelFrame& frame)
    : frame_(frame),
      fence_(frame, [this] { countRepair(); }),
      pipe_(frame, [this] { countRepair(); }),
      wall_(frame, [this] { countRepair(); }) {}

void Repairs::start() {
    fence_.offer();
    wall_.offer();
    pipe_.offer();
}

void Repairs::touchBegan(const Touch& touch) {
    // choose() changes the repair that accepts, so the chain stops at the first taker.
    if (fence_.choose(touch))
        fence_.FencePopupOpn();
    else if (wall_.choose(touch))
        wall_.WallPopupOpn();
    else if (pipe_.choose(touch))
        pipe_.PipePopupOpn();
}

void Repairs::countRepair() {
    if (--stillBroken_ == 0) frame_.endLevel();
}

}  // namespace farm::level03
