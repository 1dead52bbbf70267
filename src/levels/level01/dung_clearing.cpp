/*
 * Runs the clearing of the yard as a repeated pair of drags with one dustpan: onto a poop, which
 * loads the pan, then to the arrow at the bin, which empties it. `start` brings in bin and pan;
 * the touches then lead to `scoop` and `dump`. Both take the pan from the finger and keep it Inert
 * while they animate. `countPoop` either offers the pan again or clears everything away and calls
 * `done_`.
 */
#include "levels/level01/dung_clearing.h"

#include <algorithm>

#include "levels/kit/dustbin.h"

namespace farm::level01 {
namespace {

constexpr const char* kPoop = "V1_Potti.png";
constexpr size_t kFarPoops = 4;  // the first ones lie further back, and are smaller
constexpr float kPanScale = 0.7;

Action panPulse() { return pulse(0.6, kPanScale); }

}  // namespace

DungClearing::DungClearing(LevelFrame& frame, const Layout& layout, HintRings& hintRings, std::function<void()> done)
    : frame_(frame), layout_(layout), hintRings_(hintRings), done_(std::move(done)) {
    Node* ground = layout.ground;
    dustbin_ = addDustbin(ground, layout.bin);
    binPoop_ = addBinContent(dustbin_, kPoop, {90, 107}, 0.7F);
    // The size is read before the push, so it is the index of the poop being made: 0 to 3 get
    // scale 0.5, later ones 0.6.
    for (const Point at : layout.poops)
        poops_.push_back(ground->add<Sprite>(kPoop, at, {.scale = poops_.size() < kFarPoops ? 0.5 : 0.6}));
    dustpan_ =
        ground->add<Sprite>("V1_Supdi.png", layout.pan + kOffRight, {.z = 10, .scale = kPanScale, .opacity = Inert});
    dustpan_->run(panPulse());
    panPoop_ = dustpan_->add<Sprite>(kPoop, {103, 73}, {.z = 10, .scale = 0.7, .hidden = true});
    targetArrow_ = addArrow(ground, layout.bin + layout.arrow, 0.7F, layout.arrowScale);
}

void DungClearing::start() {
    audio().playEffect("Panel Entry.mp3");
    // The pan sets off when the bin has arrived, and turns Ready at the end of its own way, so it
    // can't be taken earlier.
    dustbin_->run(moveTo(0.5s, layout_.bin), sound("Tool Entry & Exit 1.mp3"),
                  call([this] { dustpan_->run(moveTo(0.5s, layout_.pan), fadeTo(0s, Ready)); }));
}

void DungClearing::touchBegan(const Touch& touch) {
    if (!takes(dustpan_, touch)) return;
    tapSound();
    held_ = true;
    // The pulse may be stopped at any size, so the scale is put back by hand.
    dustpan_->stopActions();
    dustpan_->setScale(kPanScale);
    if (loaded()) return targetArrow_->show();
    hintRings_.showOn(poops_, &Node::visible);
}

void DungClearing::touchMoved(const Touch& touch) {
    if (!held_) return;
    const Point finger = noLowerThan(layout_.lowestY, layout_.ground->toLocal(touch));
    dustpan_->setPosition(finger);
    Sprite* hitPoint = frame_.hitPoint();
    hitPoint->setPosition(finger - Point{20, 20});

    // A loaded pan looks at nothing but the arrow, so it never takes a second poop before it has
    // been emptied.
    if (loaded()) {
        if (hitPoint->meets(targetArrow_)) dump();
        return;
    }
    // Scooped poops stay in the list, hidden, because its size is the total for `countPoop`; the
    // visibility test skips them.
    const auto poop =
        std::ranges::find_if(poops_, [&](const Sprite* each) { return each->visible() && each->meets(hitPoint); });
    if (poop != poops_.end()) scoop(*poop);
}

void DungClearing::touchEnded(const Touch& /*touch*/) {
    // After a scoop or a dump the pan is no longer held, so lifting the finger doesn't break into
    // that animation.
    if (!held_) return;
    letGo();
    frame_.hold(0.6s);
    audio().playEffect("Panel Exit.mp3");
    dustpan_->run(moveTo(0.5s, layout_.pan), panPulse());
}

void DungClearing::letGo() {
    held_ = false;
    targetArrow_->hide();
    hintRings_.hideAll();
}

void DungClearing::offerPan() {
    dustpan_->setOpacity(Ready);
    dustpan_->run(panPulse());
}

void DungClearing::scoop(Sprite* poop) {
    letGo();
    // Lifts the poop above the pan, whose z is 10, so that it lies on top until `panPoop_` takes
    // its place.
    poop->setZ(15);
    dustpan_->setOpacity(Inert);
    dustpan_->setPosition(poop->position() + Point{30, 30});
    // The two moves cancel out: the pan ends where it began, and waits there to be picked up with
    // its load.
    dustpan_->run(backOut(moveBy(0.5s, {50, 20})), backIn(moveBy(0.5s, {-50, -20})), sound("Pick.mp3"),
                  call([this, poop] {
                      poop->hide();
                      panPoop_->show();
                      panPoop_->run(jumpBy(0.3s, {}, 30));
                      offerPan();
                  }));
}

void DungClearing::dump() {
    letGo();
    const auto tip = [this] {
        audio().playEffect("DustbinPutSFX.mp3");
        panPoop_->hide();
        binPoop_->run(sinkFrom({90, 207}));
        frame_.sparkle(dustbin_->position());
    };
    dustpan_->setOpacity(Inert);
    // The turns of -25 and 25 leave the pan level again. The poop is counted when the pan is back
    // at its place, so the pan isn't offered on the way.
    dustpan_->run(moveTo(0.5s, layout_.bin + layout_.tipping), backOut(rotateBy(0.5s, -25)), call(tip),
                  backIn(rotateBy(0.5s, 25)), moveTo(0.5s, layout_.pan), call([this] { countPoop(); }));
}

void DungClearing::countPoop() {
    // With six poops, the first five counts offer the pan again. The sixth leaves it Inert, and
    // `done_` follows once it has slid out.
    if (++poopCount_ < std::ssize(poops_)) return offerPan();
    frame_.praise();
    audio().playEffect("Panel Exit.mp3");
    dustbin_->run(slideOutRight());
    dustpan_->run(slideOutRight(), call(done_));
}

}  // namespace farm::level01
