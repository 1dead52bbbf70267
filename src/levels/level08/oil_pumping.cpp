/*
 * Handles a tool with two phases. First the pump is dragged until its tip reaches the arrow; then
 * the one in hand is hidden, a second pump with a handle appears on the bank, and taps on that
 * handle do the work. strokes_ counts the finished strokes, and the last one sends pump and handle
 * away and hands over to the next tool.
 */
#include "levels/level08/oil_pumping.h"

#include "levels/kit/hints.h"

namespace farm::level08 {
namespace {

constexpr Tool::Look kPump{"V8_Pnl_OilPumppng.png", "V8_Pnl_OilPumppng.png", {113, 332}, 112};
// Tied to the amounts in touchBegan(): each stroke adds 50 percent to the gauge and takes 0.5 off
// the slick's scale, so two fill the one and all but use up the other.
constexpr int kStrokes = 2;

}  // namespace

OilPumping::OilPumping(ToolPanel& panel, Pond& pond) : PondTool(panel, pond, kPump) {
    Node* bank = pond.depths().oil;
    bank->add<Sprite>("V8_OilTank.png", {1558, 149});
    slick_ = bank->add<Sprite>("V8_OilInWater.png", {1715, 2});
    slick_->run(forever(squash(0.5s, {0.99, 1.01})));
    stream_ = bank->add<Sprite>("V8_OilTank_Oil.png", {1623, 118}, {.anchor = {{0.4, 1}}});
    stream_->run(forever(scaleTo(0.3s, {1, 1.1}), scaleTo(0.4s, 1)));

    handle_ = bank->add<Sprite>("V8_OilPump_Handle.png", {1837, 398}, {.opacity = Inert, .hidden = true});
    pump_ = bank->add<Sprite>("V8_OilPump.png", {1788, 183}, {.hidden = true});
    // The shadow's picture also holds the back of the gauge, so it goes behind the oil.
    pump_->add<Sprite>("V8_OilPumpShadow.png", pump_->middle(), {.z = -1});
    gauge_ = pump_->add(std::make_shared<ProgressBar>("V6_OilInOilPump.png", ProgressBar::Fill::Upward), {160, 195},
                        {.z = -1});
    handleHint_ = addTapHint(frame_.game(), {1853, 404});
    handleHint_->setGlobalZ(3);
}

void OilPumping::pickUp(Point finger) {
    PondTool::pickUp(finger);
    pond_.pointAt({1778, 244});
    pond_.camera().zoomIn(0.8F, {-400, -100});
}

void OilPumping::release() {
    audio().stopAllEffects();
    pond_.camera().zoomOut();
    PondTool::release();
}

void OilPumping::workAtTip() {
    if (!reaches(pond_.dropArrow())) return;
    pond_.dropArrow()->hide();
    letGo();
    restIcon(Spent);
    inHand_->hide();

    pump_->show();
    pump_->run(squash());
    handle_->show();
    // The handle turns Ready as the last step, after the squash and the hint.
    handle_->run(squash(), call([this] { handleHint_->show(); }), fadeTo(0s, Ready));
}

void OilPumping::touchBegan(const Touch& touch) {
    if (!takes(handle_, touch)) return;
    tapSound();
    frame_.hold(1s);
    handleHint_->hide();

    // The wobble sets the scale as well, so it has to stop before the scale is read and shrunk.
    slick_->stopActions();
    slick_->run(scaleTo(0.5s, {slick_->scale().x - 0.5, slick_->scale().y - 0.5}));
    stream_->stopActions();
    stream_->run(fadeTo(0.5s, 0));
    audio().playEffect("AirFillSound.mp3");
    gauge_->run(progressFromTo(0.5s, gauge_->percent(), gauge_->percent() + 50));
    handle_->run(sway({0, -30}, 0.5s), call([this] { endStroke(); }));
}

void OilPumping::endStroke() {
    if (++strokes_ < kStrokes) return handleHint_->show();

    slick_->hide();  // Its wobble has left a speck of it.
    handle_->setOpacity(Inert);
    pond_.camera().zoomOut();
    const Point away = pump_->position() + Point{1500, 0};
    handle_->run(backIn(moveTo(0.5s, away)), hide());
    // handOver() waits for the end of the move, so the panel does not go on to the next tool while
    // the pump is still sliding.
    pump_->run(backIn(moveTo(0.5s, away)), call([this] { handOver(); }), hide());
    frame_.celebrate(slick_->position());
}

}  // namespace farm::level08
