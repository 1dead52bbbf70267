/*
 * Takes one repair from the damage in the field to the close-up and back. The opacity of the
 * damage sprite marks the stage: Inert until offer(), Ready until choose() accepts a touch, then
 * Inert again. The caller opens the popup only after choose() returns true, and celebrateAt()
 * supplies the step for when it has closed.
 */
#include "levels/level03/repair_popup.h"

#include <algorithm>

#include "levels/kit/hints.h"

namespace farm::level03 {

RepairPopup::RepairPopup(LevelFrame& frame, const Spot& spot, std::function<void()> done)
    : TaskPopup(frame),
      damage_(frame.game()->add<Sprite>(spot.picture, spot.at, {.opacity = Inert})),
      repairHint_(addTapHint(frame.level(), inScene(spot.hintAt), spot.hintScale)),
      done_(std::move(done)) {
    include(parts_);
}

void RepairPopup::offer() {
    damage_->setOpacity(Ready);
    repairHint_->show();
}

bool RepairPopup::choose(const Touch& touch) {
    if (!takes(damage_, touch)) return false;
    tapSound();
    stopAndHide(repairHint_);
    damage_->setOpacity(Inert);
    return true;
}

void RepairPopup::openWithParts() {
    open([this] { parts_.offer(); });
}

bool RepairPopup::countPart(const Sprite* target) { return parts_.countPiece(beside(*target, {}, *frame_.level())); }

std::function<void()> RepairPopup::celebrateAt(Point design) {
    // The point is converted when the callback is made, not when it runs.
    return [this, spot = inScene(design)] {
        frame_.celebrate(spot);
        done_();
    };
}

}  // namespace farm::level03
