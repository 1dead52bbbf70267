/*
 * Sets up a pump at the arrow and counts the taps on its handle. The base class owns the whole
 * course: work() shows body and handle, touchBegan() starts a stroke, and countStroke() decides
 * whether another one is due. The derived pumps supply pictures, places and the number of strokes,
 * and use the hooks to show the effect on the tractor. Their lastStrokeEnded() has to reach
 * leave(), which passes the turn to the next tool.
 */
#include "levels/level06/pumping.h"

namespace farm::level06 {

// The sprites are made from the parameter pump, not from pump_: that member is declared after
// handle_ and body_, so it is not yet initialised when they are.
Pumping::Pumping(Workshop& workshop, const Pump& pump)
    : WorkshopTool(workshop, {.icon = pump.icon, .inHand = pump.icon, .home = pump.home, .lowestY = 100}),
      handle_(tractor_.container->add<Sprite>(pump.handle, pump.handleAt, {.opacity = Inert, .hidden = true})),
      body_(tractor_.container->add<Sprite>(pump.body, pump.bodyAt, {.hidden = true})),
      pump_(pump) {
    body_->add<Sprite>(pump.shadow, body_->middle(), {.z = -1});
}

void Pumping::pickUp(Point finger) {
    WorkshopTool::pickUp(finger);
    showArrowAt(workshop_.arrow, pump_.arrowAt);
}

void Pumping::work(Point /*finger*/) {
    if (!workshop_.reachArrow()) return;
    letGo();
    restIcon(Spent);
    inHand_->setPosition(kParked);
    body_->show();
    body_->run(squash());
    handle_->show();
    // The handle was made Inert and turns Ready last, after the pump has been set up and the hint
    // is there.
    handle_->run(squash(), call([this] { workshop_.showTapHintAt(pump_.tapHintAt); }), fadeTo(0s, Ready));
}

void Pumping::touchBegan(const Touch& touch) {
    if (!takes(handle_, touch)) return;
    tapSound();
    frame_.hold(1s);
    workshop_.tapHint->hide();
    audio().playEffect("AirFillSound.mp3");
    strokeBegan();
    // The stroke counts when the handle has finished its sway, while strokeBegan() has already
    // started the visible effect alongside it.
    handle_->run(sway({0, -30}, 0.5s), call([this] { countStroke(); }));
}

void Pumping::countStroke() {
    // The count goes up before the test. With 2 strokes, the first tap gives 1, calls
    // strokeEnded(1) and brings the hint back; the second gives 2 and ends the step without a
    // hint.
    if (++stepCount_ == pump_.strokes) return lastStrokeEnded();
    strokeEnded(stepCount_);
    workshop_.tapHint->show();
}

void Pumping::leave(Point handleTo, Point sparkleAt) {
    // Both hide when they are off, since a wide window would still show their edge.
    handle_->setOpacity(Inert);
    handle_->run(backIn(moveTo(0.5s, handleTo)), hide());
    // The turn passes on at the end of the body's exit, so the next tool does not come while the
    // pump is still in view.
    body_->run(slideOutRight(), hide(), call([this] {
                   spend();
                   panel_.nextTool();
               }));
    frame_.celebrate(sparkleAt);
}

OilPumping::OilPumping(Workshop& workshop)
    : Pumping(workshop, {.icon = "V6_PnlTool_OilPump.png",
                         .body = "V6_UseTool_OilPump.png",
                         .shadow = "V6_UseTool_OilPumpShadow.png",
                         .handle = "V6_UseTool_OilPump_Hendle.png",
                         .home = {109, 350},
                         .bodyAt = {721, 140},
                         .handleAt = {861, 286},
                         .arrowAt = {865, 186},
                         .tapHintAt = {876, 301},
                         .strokes = 2}),
      gauge_(body_->add(std::make_shared<ProgressBar>("V6_OilInOilPump.png", ProgressBar::Fill::Upward), {332, 74},
                        {.z = -1})) {}

void OilPumping::strokeBegan() {
    // Each stroke takes 0.5 off the scale, so two strokes bring a puddle of scale 1 to 0. The
    // scale is read as the stroke begins, so the stroke before must have finished its change by
    // then.
    tractor_.oilPuddle->run(scaleTo(0.5s, tractor_.oilPuddle->scale().x - 0.5));
    // Adds 50 points a stroke, 100 over the two, from wherever the gauge stands.
    gauge_->run(progressFromTo(0.5s, gauge_->percent(), gauge_->percent() + 50));
}

void OilPumping::lastStrokeEnded() { leave(body_->position() + kOffRight, {860, 99}); }

TyrePumping::TyrePumping(Workshop& workshop)
    : Pumping(workshop, {.icon = "V6_PnlTool_AirPump.png",
                         .body = "V6_UseTool_AirPump.png",
                         .shadow = "V6_UseTool_AirPumpShadow.png",
                         .handle = "V6_UseTool_AirPumpHandle.png",
                         .home = {121, 350},
                         .bodyAt = {346, 163},
                         .handleAt = {296, 306},
                         .arrowAt = {286, 232},
                         .tapHintAt = {308, 342},
                         .strokes = 5}) {}

void TyrePumping::release() {
    audio().stopAllEffects();
    Pumping::release();
}

void TyrePumping::strokeEnded(int stroke) {
    // Strokes 1 to 4 choose the pictures 1 to 4. The fifth goes to lastStrokeEnded(), which hides
    // the tyre sprite instead.
    tractor_.flatTyre->setPicture(numbered("V6_Tractor_WheelPuncher_%d.png", stroke));
}

void TyrePumping::lastStrokeEnded() {
    tractor_.flatTyre->hide();
    leave(handle_->position() + kOffRight, {449, 169});
}

}  // namespace farm::level06
