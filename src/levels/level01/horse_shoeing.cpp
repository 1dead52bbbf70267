#include "levels/level01/horse_shoeing.h"

#include "levels/kit/hints.h"

#include <utility>

namespace farm::level01 {
namespace {

constexpr int kNails = 8;
constexpr std::array<Point, kNails> kHoles{
    {{395, 411}, {386, 346}, {410, 281}, {467, 239}, {713, 410}, {720, 344}, {700, 282}, {641, 239}}};
constexpr std::array<Point, kNails> kInBowl{
    {{156, 92}, {91, 94}, {133, 80}, {74, 85}, {106, 73}, {76, 72}, {65, 85}, {142, 77}}};
constexpr Point kBowlHome{218, 117};
constexpr Point kHammerHome{94, 83};

std::string nailPicture(int number) { return numbered("Horse_StufPop_Kil_Anim_%d.png", number); }

Action beckon() { return pulse(1.05); }
Action slideInTo(Point home) {
    return sequence(sound("Panel Entry.mp3"), backOut(moveTo(0.5s, home)), fadeTo(0s, Ready));
}

}  // namespace

HorseShoeing::HorseShoeing(LevelFrame& frame, std::function<void()> gone) : TaskPopup(frame), gone_(std::move(gone)) {
    add("Popup_BoxBackPart.png", {568, 300});
    addBox();
    add("Horse_StufPop_Stuff.png", {554, 305});
    for (const Point at : kHoles) {
        Sprite* nail = add(nailPicture(1), at, {.hidden = true});
        nail->setFlippedX(holeNails_.size() < kNails / 2);
        nail->run(blinkGrey(150, 200));
        holeNails_.push_back(nail);
    }
    nailBowl_ = add("Horse_StufPop_KilBowl_1.png", kBowlHome - kOffRight, {.opacity = Inert});
    for (const Point at : kInBowl)
        bowlNails_.push_back(
            nailBowl_->add<Sprite>("Horse_StufPop_PnlKil.png", at, {.rotation = static_cast<float>(randomInt(0, 45))}));
    nailBowl_->add<Sprite>("Horse_StufPop_KilBowl_2.png", nailBowl_->middle());
    movingNail_ = add(nailPicture(1), kParked);
    hammer_ = add("Horse_StufPop_Hummer.png", kHammerHome - kOffRight, {.anchor = {{0.1, 0.1}}, .opacity = Inert});
}

void HorseShoeing::StuffPopupOpn() {
    open([this] { nailBowl_->run(slideInTo(kBowlHome), beckon()); });
}

void HorseShoeing::touchBegan(const Touch& touch) {
    if (takes(nailBowl_, touch)) return takeNail(layer_->toLocal(touch));
    if (!takes(hammer_, touch)) return;
    tapSound();
    settle(hammer_);
    held_ = hammer_;
}

void HorseShoeing::touchMoved(const Touch& touch) {
    const Point finger = layer_->toLocal(touch);
    if (held_ == hammer_) return dragHammer(noLowerThan(40, finger));
    if (held_ != movingNail_) return;
    movingNail_->setPosition(noLowerThan(50, finger));
    if (movingNail_->meets(holeNail())) setNail();
}

void HorseShoeing::touchEnded(const Touch& /*touch*/) {
    if (!held_) return;
    frame_.hold(0.6s);
    audio().playEffect("Panel Exit.mp3");
    if (std::exchange(held_, nullptr) == movingNail_) return returnNail();
    hammer_->run(moveTo(0.5s, kHammerHome), beckon());
}

void HorseShoeing::takeNail(Point finger) {
    tapSound();
    settle(nailBowl_);
    bowlNail()->hide();
    holeNail()->show();
    movingNail_->setPosition(finger);
    held_ = movingNail_;
}

void HorseShoeing::setNail() {
    held_ = nullptr;
    movingNail_->setPosition(kParked);
    holeNail()->stopActions();
    holeNail()->setTint({});
    holeNail()->run(squash());
    frame_.sparkle(holeNail()->position());
    if (++nailIndex_ <= kNails) return nailBowl_->run(beckon());

    frame_.praise();
    nailBowl_->setOpacity(Inert);
    nailBowl_->run(slideOutLeft(), call([this] { hammer_->run(together(beckon(), slideInTo(kHammerHome))); }));
}

void HorseShoeing::returnNail() {
    holeNail()->hide();
    movingNail_->run(moveTo(0.5s, kBowlHome), call([this] {
                         bowlNail()->show();
                         nailBowl_->run(beckon());
                     }),
                     place(kParked));
}

void HorseShoeing::dragHammer(Point finger) {
    hammer_->setPosition(finger);
    frame_.hitPoint()->setPosition(finger + Point{80, 100});
    for (Sprite* nail : holeNails_)
        if (nail->opacity() == Ready && nail->meets(frame_.hitPoint())) return strike(nail);
}

void HorseShoeing::strike(Sprite* nail) {
    held_ = nullptr;
    nail->setOpacity(Inert);
    hammer_->setOpacity(Inert);
    hammer_->setPosition(nail->position() - Point{190, 20});
    hitCount_ = 1;
    const auto driveIn = [this, nail] { nail->setPicture(nailPicture(++hitCount_)); };
    hammer_->run(repeat(
        3, sequence(backOut(rotateBy(0.5s, 45)), sound("Hummer.mp3"), call(driveIn), backIn(rotateTo(0.5s, 0)))));
    frame_.hold(3s, [this, nail] { countDriven(nail); });
}

void HorseShoeing::countDriven(const Sprite* nail) {
    frame_.sparkle(nail->position());
    if (++nailsDriven_ < kNails) return hammer_->run(moveTo(0.5s, kHammerHome), fadeTo(0s, Ready), beckon());
    frame_.praise();
    hammer_->run(slideOutLeft(), call([this] { close(gone_); }));
}

}  // namespace farm::level01
