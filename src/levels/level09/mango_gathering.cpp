/*
 * Lets the fallen mangoes be dragged into the gaps of the heap. No mango really moves in: the
 * carried one is hidden and parked, and a hidden slot sprite is shown instead. `heldMango_` links
 * the touch handlers, and `done` runs once all slots are visible.
 */
#include "levels/level09/mango_gathering.h"

#include <algorithm>

#include "levels/kit/hints.h"

namespace farm::level09 {

MangoGathering::MangoGathering(LevelFrame& frame, const Stall& stall, std::function<void()> done)
    : frame_(frame), stall_(stall), done_(std::move(done)), hintHand_(addHintHand(frame.game(), {}, 0.8F)) {}

void MangoGathering::start() {
    demonstrate(hintHand_, stall_.fallenMangoes.front()->position(), {860, 249}, 1s);
    for (Sprite* mango : stall_.fallenMangoes) mango->setOpacity(Ready);
}

void MangoGathering::touchBegan(const Touch& touch) {
    const auto taken =
        std::ranges::find_if(stall_.fallenMangoes, [&](const Sprite* each) { return takes(each, touch); });
    // A second touch can't take another mango while one is held.
    if (heldMango_ || taken == stall_.fallenMangoes.end()) return;
    tapSound();
    stopAndHide(hintHand_);
    heldMango_ = *taken;
    heldMango_->setZ(10);
    startPoint_ = heldMango_->position();
}

void MangoGathering::touchMoved(const Touch& touch) {
    if (!heldMango_) return;
    heldMango_->setPosition(noLowerThan(50, frame_.game()->toLocal(touch)) + Point{0, 30});
    // Visibility marks a slot as filled, so a filled one is passed over. If the mango touches two
    // gaps, the first in the list is taken.
    const auto slot = std::ranges::find_if(
        stall_.slots, [this](const Sprite* each) { return !each->visible() && each->meets(heldMango_); });
    if (slot == stall_.slots.end()) return;

    heldMango_->setPosition(kParked);
    heldMango_->hide();
    // With nothing held, the lifting of the finger will not bring this mango back to its starting
    // point.
    heldMango_ = nullptr;
    (*slot)->show();
    frame_.sparkle((*slot)->position());
    if (!std::ranges::all_of(stall_.slots, &Node::visible)) return;
    frame_.praise();
    done_();
}

void MangoGathering::touchEnded(const Touch& /*touch*/) {
    if (!heldMango_) return;
    heldMango_->setZ(0);
    heldMango_->setPosition(startPoint_);
    heldMango_ = nullptr;
}

}  // namespace farm::level09
