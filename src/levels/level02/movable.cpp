/*
 * Ties a sprite to the finger through held_: follow and release do nothing unless pickUp has set
 * it, so callers can pass on each touch without asking first.
 */
#include "levels/level02/movable.h"

namespace farm::level02 {

bool Movable::pickUp(const Touch& touch) {
    if (held_ || !takes(source_, touch)) return false;
    tapSound();
    held_ = true;
    settle(source_);
    heldStartPosition_ = source_->position();
    // A separate sprite has to come to the finger at once; one that is its own source stays put
    // until the first move.
    if (inHand_ != source_) inHand_->setPosition(inHand_->parent()->toLocal(touch));
    return true;
}

bool Movable::follow(const Touch& touch) {
    if (!held_) return false;
    inHand_->setPosition(noLowerThan(lowestY_, inHand_->parent()->toLocal(touch)));
    frame_->hitPoint()->setPosition(inHand_->position());
    return true;
}

bool Movable::release() {
    if (!held_) return false;
    letGo();
    frame_->hold(0.6s);
    audio().playEffect("Panel Exit.mp3");
    return true;
}

void Movable::putDown() {
    letGo();
    source_->setOpacity(Inert);
}

}  // namespace farm::level02
