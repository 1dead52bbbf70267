#include "levels/level03/repair_popup.h"

#include <algorithm>

#include "levels/kit/hints.h"

namespace farm::level03 {

RepairPopup::RepairPopup(LevelFrame& frame, const Spot& spot, std::function<void()> done)
    : TaskPopup(frame),
      damage_(frame.game()->add<Sprite>(spot.picture, spot.at, {.opacity = Inert})),
      repairHint_(addTapHint(frame.level(), spot.hintAt, spot.hintScale)),
      done_(std::move(done)),
      popupHit_(addHitBox(layer_)) {}

void RepairPopup::addPart(std::string_view picture, Point at, Sprite* target) {
    parts_.push_back({add(picture, at, {.opacity = 0}), at, target});
}

void RepairPopup::addGhost(std::string_view picture, Point at) {
    ghost_ = add(picture, at, {.opacity = 230, .hidden = true});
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
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        for (const Part& part : parts_) part.thumb->run(together(fadeTo(0.5s, Ready), rotateBy(0.5s, 360)));
    });
}

void RepairPopup::showTheWay() {
    ghost_->run(delay(1s), show(), forever(moveTo(1s, parts_.front().target->position()), place(ghost_->position())));
}

void RepairPopup::touchBegan(const Touch& touch) {
    // A part whose release went unheard is carried on by this touch, so that none is left hanging in the air.
    if (heldItem_) return;
    const auto taken = std::ranges::find_if(parts_, [&](const Part& part) { return takes(part.thumb, touch); });
    if (taken == parts_.end()) return;
    tapSound();
    heldItem_ = taken - parts_.begin();
    if (ghost_) stopAndHide(ghost_);
    taken->thumb->setZ(10);
}

void RepairPopup::touchMoved(const Touch& touch) {
    if (!heldItem_) return;
    const int number = *heldItem_;
    const Part& part = parts_[number];
    const Point finger = noLowerThan(55, layer_->toLocal(touch));
    part.thumb->setPosition(finger);
    popupHit_->setPosition(finger);
    if (!popupHit_->meets(part.target)) return;

    heldItem_.reset();
    part.thumb->setOpacity(0);
    fit(number, part.target);
}

void RepairPopup::touchEnded(const Touch& /*touch*/) {
    if (!heldItem_) return;
    const Part& part = parts_[*heldItem_];
    heldItem_.reset();
    sendBack(frame_, part.thumb, part.home, [thumb = part.thumb] { thumb->setZ(1); });
}

void RepairPopup::screwIn(Sprite* target, std::function<void()> then) {
    target->setScale(1.1);
    target->show();
    target->run(rotateBy(0.5s, 360), scaleTo(0.3s, 1));
    frame_.hold(0.5s, std::move(then));
}

bool RepairPopup::countPart(const Sprite* target) {
    frame_.sparkle(target->position() + Point{LongdeviceScaleXDiff, 0});
    if (++placed_ < parts_.size()) return false;
    frame_.praise();
    return true;
}

std::function<void()> RepairPopup::celebrateAt(Point spot) {
    return [this, spot] {
        frame_.celebrate(spot);
        done_();
    };
}

void sendBack(LevelFrame& frame, Sprite* dropped, Point home, std::function<void()> then) {
    audio().playEffect("Panel Exit.mp3");
    frame.hold(0.6s);
    dropped->run(together(moveTo(0.5s, home), rotateBy(0.5s, -360)), call(std::move(then)));
}

}  // namespace farm::level03
