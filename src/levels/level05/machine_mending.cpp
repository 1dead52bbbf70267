/*
 * Mends the machine in a fixed order: new handle, first wire, second wire. looseWire_ stays empty
 * until the handle is fitted, and then names the single wire that can be taken. While a wire is
 * held, an unseen hit point follows the finger and plugs it in on meeting its socket. The second
 * plug closes the popup with the callback given at construction.
 */
#include "levels/level05/machine_mending.h"

#include <utility>

#include "levels/kit/hints.h"

namespace farm::level05 {
namespace {

constexpr Point kHandleHome{553, 108};

// `picture` is where the sprite stands, `grip` and `socket` are the places of the boxes tested for
// touch, and the hint hand moves between the last two points.
struct WirePlaces {
    Point picture, grip, socket;
    Point hintFrom, hintTo;
};
constexpr std::array<WirePlaces, 2> kWires{{{{667, 360}, {668, 355}, {704, 390}, {681, 317}, {719, 345}},
                                            {{645, 360}, {608, 370}, {681, 364}, {619, 334}, {689, 328}}}};

}  // namespace

MachineMending::MachineMending(LevelFrame& frame, std::function<void()> mended)
    : TaskPopup(frame), mended_(std::move(mended)), hitPoint_(addHitBox(layer_)) {
    add("V5_Machine_BackPart.png", {564, 318});
    fixedHandle_ = add("V5_Machine_FixHendle.png", {604, 457}, {.hidden = true});
    brokenHandle_ = add("V5_Machine_BrokenHendle.png", {502, 429});
    for (int wire = 0; wire < 2; ++wire)
        wires_[wire] = {.picture = add(numbered("V5_Machine_Wire_%d_1.png", wire + 1), kWires[wire].picture),
                        .grip = addHitBox(layer_, kWires[wire].grip, 2),
                        .socket = addHitBox(layer_, kWires[wire].socket, 2),
                        .sparks = addParticles(layer_, numbered("WireSpark_%d.plist", wire + 1), kParked, 30)};
    add("Popup_BottomPanel.png", {580, 97});
    addBox();
    newHandle_ = {frame, add("V5_MachinePnlTool.png", kHandleHome + kOffRight, {.opacity = Inert}), 65};
    hintHand_ = addHintHand(layer_, {}, 0.85F);
}

void MachineMending::MachinePopupOpn() {
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        // The pulse is started as an action of its own, so that the fade to Ready runs beside it
        // and not after it.
        newHandle_->run(moveTo(0.5s, kHandleHome), call([this] { newHandle_->run(pulse(1.1)); }), fadeTo(0.5s, Ready));
    });
}

void MachineMending::touchBegan(const Touch& touch) {
    newHandle_.pickUp(touch);
    // Tests for an empty looseWire_ before using it as an index.
    if (!looseWire_ || !wires_[*looseWire_].grip->contains(touch)) return;
    tapSound();
    wireHeld_ = true;
    hintHand_->hide();
    audio().loopEffect("eSpark.mp3");
}

void MachineMending::touchMoved(const Touch& touch) {
    if (newHandle_.follow(touch) && newHandle_.tip()->meets(brokenHandle_)) fitHandle();
    if (!wireHeld_) return;
    const Wire& wire = wires_[*looseWire_];
    hitPoint_->setPosition(layer_->toLocal(touch));
    wire.sparks->setPosition(hitPoint_->position());
    // Must come last, since plugWire() clears wireHeld_ and moves looseWire_ on.
    if (hitPoint_->meets(wire.socket)) plugWire();
}

void MachineMending::touchEnded(const Touch& /*touch*/) {
    if (newHandle_.release()) newHandle_->run(newHandle_.somersaultHome(), pulse(1.1));
    // Clears the flag and reads its old value in one step. A wire dropped short of its socket
    // stays the loose one, so it can be taken again.
    if (!std::exchange(wireHeld_, false)) return;
    audio().stopAllEffects();
    wires_[*looseWire_].sparks->setPosition(kParked);
}

void MachineMending::fitHandle() {
    newHandle_.letGo();
    newHandle_->setOpacity(0);
    brokenHandle_->hide();
    fixedHandle_->show();
    fixedHandle_->run(squash());
    frame_.celebrate(fixedHandle_->position());
    frame_.hold(0.5s, [this] { offerWire(0); });
}

void MachineMending::offerWire(int wire) {
    looseWire_ = wire;
    demonstrate(hintHand_, kWires[wire].hintFrom, kWires[wire].hintTo, 1s);
}

void MachineMending::plugWire() {
    wireHeld_ = false;
    // The old value is sure to be there, because wireHeld_ is set only when looseWire_ has one. It
    // is emptied before offerWire() may fill it again.
    const int plugged = *std::exchange(looseWire_, std::nullopt);
    const Wire& wire = wires_[plugged];
    audio().stopAllEffects();
    wire.sparks->stop();
    wire.picture->setPicture(numbered("V5_Machine_Wire_%d_2.png", plugged + 1));
    frame_.celebrate(wire.picture->position());
    if (plugged == 0)
        offerWire(1);
    else
        close(mended_);
}

}  // namespace farm::level05
