/*
 * Runs the last step of the level, from the oil bottle in the workshop to the running engine.
 * Carrying the bottle to the arrow shrinks it away and opens the popup, where the can is dragged
 * by hand until its tip meets the same arrow. From there one chain of actions takes over: pour,
 * return, lid on, slide out, close, endLevel(). Each link starts from the callback of the one
 * before, so a callback left out would stop the level there.
 */
#include "levels/level06/oil_pouring.h"

namespace farm::level06 {
namespace {

constexpr Point kCanHome{290, 150};
constexpr Point kLidOnCan{381, 231};
constexpr const char* kClosedCan = "V6_OilPop_PnlTool.png";
constexpr const char* kStreamFrames = "V6_OilPop_OilAnim_%d.png";

}  // namespace

OilPouring::OilPouring(Workshop& workshop) : TaskPopup(workshop.frame), workshop_(workshop) {
    add("V6_OilPop_BG.png", {562, 285});
    addBox();
    // Starts off to the left and Inert; OilPopupOpn() slides it to kCanHome and makes it Ready at
    // the end.
    can_ = {frame_, add(kClosedCan, kCanHome - kOffRight, {.opacity = Inert}), 140};
    lid_ = add("V6_OilPop_Dhakan.png", kLidOnCan, {.hidden = true});
    stream_ = add(numbered(kStreamFrames, 1), {601, 389}, {.hidden = true});
}

void OilPouring::OilPopupOpn() {
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        // The pulse gets a run of its own, so this sequence goes on to the fade without waiting
        // for it.
        can_->run(moveTo(0.5s, kCanHome), call([this] { can_->run(pulse(1.1)); }), fadeTo(0.5s, Ready));
    });
}

void OilPouring::touchBegan(const Touch& touch) {
    if (!can_.pickUp(touch)) return;
    can_->setPicture("V6_OilPop_UseTool.png");
    lid_->show();
    lid_->stopActions();
    lid_->run(together(rotateBy(0.5s, -360), jumpBy(0.5s, {}, 50), moveTo(0.5s, {481, 61})));
    showArrowAt(workshop_.arrow, {605, 386});
}

void OilPouring::touchMoved(const Touch& touch) {
    // The open popup has the game layer's space, so the level's arrow serves here too.
    if (!can_.follow(touch) || !can_.tip()->meets(workshop_.arrow)) return;
    workshop_.arrow->hide();
    // The finger's hold ends before the can starts to move by itself, or drag and sequence would
    // both set its position.
    can_.putDown();
    // Pouring lasts as long as the delay between the two calls, 4 s. What startPour() sets going
    // has no end of its own, so endPour() has to follow.
    can_->run(moveTo(0.5s, {470, 503}), sound("Panel Entry.mp3"), backOut(rotateBy(0.5s, 75)),
              call([this] { startPour(); }), delay(4s), call([this] { endPour(); }), backOut(rotateTo(0.5s, 0)),
              moveTo(0.5s, kCanHome), call([this] { putCanAway(); }));
}

void OilPouring::touchEnded(const Touch& /*touch*/) {
    if (!can_.release()) return;
    workshop_.arrow->hide();
    lid_->stopActions();
    lid_->run(lidBackOn(0.5s));
    can_->run(moveTo(0.5s, kCanHome), pulse(1.1));
}

// The closed picture is set once the lid has landed and just before the lid sprite hides, so the
// can is not seen without a lid in between. The lid also turns back to 0, as touchBegan() may have
// been stopped halfway through its spin.
Action OilPouring::lidBackOn(Time duration) {
    return sequence(together(moveTo(duration, kLidOnCan), rotateTo(duration, 0)),
                    call([this] { can_->setPicture(kClosedCan); }), hide());
}

void OilPouring::startPour() {
    audio().loopEffect("add_water.mp3");
    stream_->show();
    // Pictures 1 to 3 play once as the stream begins, then 4 and 5 repeat until stopAndHide() in
    // endPour().
    stream_->run(animate(series(kStreamFrames, 1, 3), 0.1s), loopFrames(series(kStreamFrames, 4, 5), 0.1s));
}

void OilPouring::endPour() {
    audio().stopAllEffects();
    stopAndHide(stream_);
    frame_.celebrate(kMiddle);
}

void OilPouring::putCanAway() {
    // Takes 0.3 s, well within the hold of 1 s, so the can is closed before it slides out.
    lid_->run(lidBackOn(0.3s));
    frame_.hold(1s, [this] {
        audio().playEffect("Panel Exit.mp3");
        can_->run(slideOutLeft(), call([this] { close([this] { endLevel(); }); }));
    });
}

void OilPouring::endLevel() {
    frame_.celebrate({654, 347});
    workshop_.panel.leaveAndEndLevel();
    frame_.hold(1s, [this] { workshop_.tractor.startEngine(); });  // just as the level ends
}

OilBringing::OilBringing(Workshop& workshop, OilPouring& popup)
    : WorkshopTool(workshop, {.icon = "V6_PnlTool_OilBottol.png",
                              .inHand = "V6_PnlTool_OilBottol.png",
                              .home = {114, 248},
                              .lowestY = 120}),
      popup_(popup) {}

void OilBringing::pickUp(Point finger) {
    WorkshopTool::pickUp(finger);
    showArrowAt(workshop_.arrow, {644, 368});
}

void OilBringing::work(Point /*finger*/) {
    if (!workshop_.reachArrow()) return;
    letGo();
    restIcon(Spent);
    inHand_->setPosition({648, 344});
    inHand_->run(scaleTo(0.5s, 0), call([this] { popup_.OilPopupOpn(); }));
}

}  // namespace farm::level06
