#include "levels/level05/machine_mending.h"

#include <utility>

#include "levels/kit/hints.h"

namespace farm::level05 {
namespace {

constexpr Point kHandleHome{553, 108};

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
    newHandle_ = add("V5_MachinePnlTool.png", kHandleHome + kOffRight, {.opacity = Inert});
    hintHand_ = addHintHand(layer_, {}, 0.85F);
}

void MachineMending::MachinePopupOpn() {
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        newHandle_->run(moveTo(0.5s, kHandleHome), call([this] { newHandle_->run(pulse(1.1)); }), fadeTo(0.5s, Ready));
    });
}

void MachineMending::touchBegan(const Touch& touch) {
    if (held_ != Held::Nothing) return;  // After a cancelled touch, this one carries it on.
    if (takes(newHandle_, touch)) {
        tapSound();
        held_ = Held::Handle;
        settle(newHandle_);
    } else if (looseWire_ && wires_[*looseWire_].grip->contains(touch)) {
        tapSound();
        held_ = Held::Wire;
        hintHand_->hide();
        audio().loopEffect("eSpark.mp3");
    }
}

void MachineMending::touchMoved(const Touch& touch) {
    const Point finger = layer_->toLocal(touch);
    if (held_ == Held::Handle) {
        newHandle_->setPosition(noLowerThan(65, finger));
        hitPoint_->setPosition(newHandle_->position());
        if (hitPoint_->meets(brokenHandle_)) fitHandle();
    } else if (held_ == Held::Wire) {
        const Wire& wire = wires_[*looseWire_];
        wire.sparks->setPosition(finger);
        hitPoint_->setPosition(finger);
        if (hitPoint_->meets(wire.socket)) plugWire();
    }
}

void MachineMending::touchEnded(const Touch& /*touch*/) {
    const Held dropped = std::exchange(held_, Held::Nothing);
    if (dropped == Held::Handle) {
        audio().playEffect("Panel Exit.mp3");
        frame_.hold(0.6s);
        newHandle_->run(together(moveTo(0.5s, kHandleHome), rotateBy(0.5s, -360)), pulse(1.1));
    } else if (dropped == Held::Wire) {
        audio().stopAllEffects();
        wires_[*looseWire_].sparks->setPosition(kParked);
    }
}

void MachineMending::fitHandle() {
    held_ = Held::Nothing;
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
    held_ = Held::Nothing;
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
