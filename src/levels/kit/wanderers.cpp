/*
 * Keeps sprites crawling inside a rectangle: each arrival sets the sprite out for a new random
 * target, until `catchAt` stops its actions and drops it from the free list.
 */
#include "levels/kit/wanderers.h"

#include <algorithm>

namespace farm {

void Wanderers::GermsMove() {
    for (Sprite* wanderer : free_) setOut(wanderer);
}

void Wanderers::setOut(Sprite* wanderer) {
    const float x = randomReal(area_.left(), area_.right());
    const Point target{x, randomReal(area_.bottom(), area_.top())};
    const Point behind = wanderer->position() - target;
    // Cut to whole seconds: 250 units at speed 100 take 2 s, and a trip of under a second is a
    // jump.
    const int seconds = static_cast<int>(distance(wanderer->position(), target) / speed_);
    // For a target straight above, `behind` points down, atan2 gives -90 degrees, and the rotation
    // is 90 - 90 = 0: head up.
    wanderer->setRotation(-std::atan2(behind.y, behind.x) / kRadiansPerDegree - 90);
    wanderer->run(moveTo(1s * seconds, target), call([this, wanderer] { setOut(wanderer); }));
}

Sprite* Wanderers::catchAt(const Touch& touch) {
    const auto found = std::ranges::find_if(free_, [&](const Sprite* each) { return each->contains(touch); });
    if (found == free_.end()) return nullptr;
    Sprite* caught = *found;
    free_.erase(found);
    audio().playEffect(randomInt(1, 2) == 1 ? "germ 2.mp3" : "germ.mp3");
    caught->stopActions();
    caught->setOpacity(Inert);
    return caught;
}

}  // namespace farm
