/*
 * Drags a sprite, or a second one that stands for it, under the finger. The held flag set by
 * pickUp gates follow and release, which answer false without it, so callers can leave their
 * handlers on that answer.
 */
#include "levels/kit/movable.h"

namespace farm {

Movable::Movable(LevelFrame& frame, Sprite* sprite, float lowestY, Point reach)
    : Movable(frame, sprite, sprite, lowestY) {
    reach_ = reach;
}

Movable::Movable(LevelFrame& frame, Sprite* source, Sprite* inHand, float lowestY)
    : frame_(&frame), source_(source), inHand_(inHand), tip_(addHitBox(inHand->parent())), lowestY_(lowestY) {}

bool Movable::pickUp(const Touch& touch) {
    if (!takes(source_, touch)) return false;
    tapSound();
    held_ = true;
    settle(source_);
    heldStartPosition_ = source_->position();
    if (inHand_ != source_) inHand_->setPosition(inHand_->parent()->toLocal(touch));
    return true;
}

bool Movable::follow(const Touch& touch) {
    if (!held_) return false;
    inHand_->setPosition(noLowerThan(lowestY_, inHand_->parent()->toLocal(touch)));
    // Measured from the clamped position: a finger below lowestY_ leaves the tip at lowestY_ +
    // reach_.y.
    tip_->setPosition(inHand_->position() + reach_);
    return true;
}

bool Movable::release(const char* effect) {
    if (!held_) return false;
    letGo();
    frame_->hold(0.6s);
    if (effect) audio().playEffect(effect);
    return true;
}

void Movable::putDown() {
    letGo();
    source_->setOpacity(Inert);
}

}  // namespace farm
