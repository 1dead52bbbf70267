/*
 * Plays three wall tools one after another, with `wallStep_` choosing the icon, the tool and the
 * entry of kTools in use. The trowel needs one touch on the wall, after which spreadCement()
 * carries on alone; an eraser wipes the canvas under the finger until enough marks are passed.
 * Either way letGo() ends the drag, dismissIcon() slides the icon out, and nextTool() advances the
 * step or, after the second eraser, calls `done_`.
 */
#include "levels/level03/plastering.h"

#include <utility>

namespace farm::level03 {
namespace {

struct WallTool {
    Point home;
    float lowestY;
    Point reach{};  // from the finger to the working end
    Scale hitScale{};
    Scale brushScale{};
};
// In the order of the Step enum. With the second eraser, a finger at y 40 is raised to 115, and
// the hit box goes 70 higher, to 185.
constexpr std::array<WallTool, 3> kTools{
    {{{821, 193}, 70}, {{559, 132}, 85, {}, 2.5}, {{578, 155}, 115, {0, 70}, {6, 2.5}, {2, 1}}}};

// First along the coat's border, then inside it.
constexpr std::array<Point, 40> kMarks{
    {{421, 461}, {410, 413}, {402, 364}, {386, 326}, {401, 279}, {384, 241}, {428, 219}, {489, 220},
     {555, 225}, {636, 216}, {696, 222}, {687, 258}, {673, 302}, {702, 332}, {734, 355}, {703, 399},
     {731, 446}, {688, 464}, {632, 460}, {564, 456}, {502, 462}, {464, 445}, {455, 371}, {569, 419},
     {676, 418}, {625, 392}, {523, 370}, {507, 331}, {472, 312}, {448, 281}, {504, 255}, {573, 260},
     {644, 259}, {577, 310}, {637, 337}, {660, 368}, {585, 364}, {506, 405}, {622, 422}, {582, 392}}};
// Up to five of the 40 marks may be missed; endErasing() clears whatever is left of the coat.
constexpr int kEnoughMarks = 35;

constexpr const char* kTrowelInBucket = "V3_PopWall_PnlTool_1.png";

// Takes back the kOffRight at which the constructor places the icons. Ready comes last, so an icon
// stays Inert while it slides in.
Action comeIn() { return sequence(backOut(moveBy(0.5s, -kOffRight)), fadeTo(0s, Ready)); }

}  // namespace

Plastering::Plastering(LevelFrame& frame, Layer* popup, const Wall& wall, std::function<void()> done)
    : frame_(frame),
      popup_(popup),
      wall_(wall),
      done_(std::move(done)),
      popupHit_(addHitBox(popup)),
      wallMask_(addCanvas(popup, popup, 2)),
      hintRings_(frame.level()) {
    for (int step = 0; step < Steps; ++step)
        wallToolIcons_[step] = popup->add<Sprite>(numbered("V3_PopWall_PnlTool_%d.png", step + 1),
                                                  kTools[step].home + kOffRight, {.z = 5, .opacity = Inert});
    for (int step = 0; step < Steps; ++step)
        wallTools_[step] = popup->add<Sprite>(numbered("V3_PopWall_UseTool_%d.png", step + 1), kParked, {.z = 5});
    for (const Point mark : kMarks) wallMarks_.push_back(addHitBox(popup, mark));
}

void Plastering::start() {
    frame_.hold(1s);
    icon()->run(comeIn(), pulse(1.1));
}

void Plastering::touchBegan(const Touch& touch) {
    if (held_ || !takes(icon(), touch)) return;
    tapSound();
    held_ = true;
    settle(icon());
    const Point finger = popup_->toLocal(touch);
    if (wallStep_ == Trowel)
        icon()->setPicture("V3_PopWall_PnlTool_1_1.png");
    else
        takeEraser(finger);
    hintRings_.showAt(1, onLevel(wall_.cementCoat));
    tool()->setPosition(finger);
}

void Plastering::touchMoved(const Touch& touch) {
    if (!held_) return;
    const Point finger = noLowerThan(kTools[wallStep_].lowestY, popup_->toLocal(touch));
    tool()->setPosition(finger);
    // Moved first, since both erase() and the cement test go by its position.
    popupHit_->setPosition(finger + kTools[wallStep_].reach);
    if (wallStep_ != Trowel)
        erase(finger);
    else if (popupHit_->meets(wall_.cementCoat))
        spreadCement();
}

void Plastering::touchEnded(const Touch& /*touch*/) {
    // spreadCement() and endErasing() let go by themselves and send the tool home, so lifting the
    // finger afterwards must not start a second flight.
    if (!held_) return;
    letGo();
    audio().playEffect("Panel Exit.mp3");
    // Outlasts the 0.5s flight home.
    frame_.hold(0.6s);
    tool()->run(together(moveTo(0.5s, kTools[wallStep_].home), rotateBy(0.5s, -360)), call([this] {
                    if (wallStep_ == Trowel) icon()->setPicture(kTrowelInBucket);
                    icon()->show();
                    icon()->run(pulse(1.1));
                }),
                place(kParked));
}

Point Plastering::onLevel(const Node* coat) const { return beside(*coat, {}, *frame_.level()); }

void Plastering::letGo() {
    held_ = false;
    hintRings_.hideAll();
}

void Plastering::spreadCement() {
    letGo();
    icon()->setOpacity(Inert);
    audio().loopEffect("pouring_salt.mp3");
    const auto startSpreading = [this] {
        wall_.cementCoat->run(fadeTo(2s, 255));
        // Three swings of 0.6s take 1.8s, so the trowel is back at its old angle before the 2s
        // delay ends and it flies home.
        tool()->run(repeat(3, sequence(backOut(rotateBy(0.3s, -15)), backIn(rotateBy(0.3s, 15)))));
    };
    const auto stopSpreading = [this] {
        audio().stopAllEffects();
        tool()->setPicture("V3_PopWall_UseTool_1_1.png");
        frame_.celebrate(onLevel(wall_.cementCoat));
    };
    tool()->run(moveTo(0.5s, wall_.cementCoat->position() + Point{30, 30}), call(startSpreading), delay(2s),
                call(stopSpreading), backIn(moveTo(0.5s, kTools[Trowel].home)), place(kParked), call([this] {
                    icon()->setPicture(kTrowelInBucket);
                    dismissIcon();
                }));
}

void Plastering::takeEraser(Point finger) {
    const WallTool& eraser = kTools[wallStep_];
    popupHit_->setScale(eraser.hitScale);
    icon()->hide();
    // exchange() returns the old flag, so the mask is filled at the first grab of each eraser.
    // Later grabs go on with the half-wiped mask and the marks already counted.
    if (!std::exchange(maskReady_, true)) VisitMask();
    brush_ = Brush::erasing(eraser.brushScale, eraser.reach);
    brush_->setDown(finger);
}

void Plastering::VisitMask() {
    // Drawn first, then hidden: the copy in the mask stands in for the sprite, and wiping the copy
    // shows what lies behind.
    const auto moveIntoMask = [this](Sprite* picture) {
        wallMask_->drawNode(picture);
        picture->hide();
    };
    if (wallStep_ == SecondEraser) return moveIntoMask(wall_.secondCoat);

    // Drawn back to front, so that the copies overlap as the sprites do. The back part, the panel
    // and the box are copied too, but stay visible themselves.
    wallMask_->drawNode(wall_.wallBackPart);
    moveIntoMask(wall_.wallCrackPicture);
    wallMask_->drawNode(wall_.panel);
    for (Sprite* brick : wall_.wallBricks) moveIntoMask(brick);
    moveIntoMask(wall_.cementCoat);
    wallMask_->drawNode(wall_.box);
    wall_.secondCoat->show();
}

void Plastering::erase(Point finger) {
    frame_.playAtMostEvery(0.6s, "SpreadColor.mp3");
    brush_->strokeTo(wallMask_, finger);
    if (popupHit_->meets(wall_.secondCoat)) hintRings_.hideAll();
    // Marks that come after the one that ends a step count for the next.
    for (Sprite* mark : wallMarks_) {
        // An Inert mark has been counted already, so rubbing one spot again adds nothing.
        if (mark->opacity() != Ready || !popupHit_->meets(mark)) continue;
        mark->setOpacity(Inert);
        if (++stepCounter_ == kEnoughMarks) endErasing();
    }
}

void Plastering::endErasing() {
    // Makes the next eraser fill the emptied mask anew.
    maskReady_ = false;
    wallMask_->clear();
    stepCounter_ = 0;
    for (Sprite* mark : wallMarks_) mark->setOpacity(Ready);
    audio().stopAllEffects();
    frame_.celebrate(onLevel(wall_.secondCoat));
    letGo();
    icon()->setOpacity(Inert);
    tool()->run(backIn(moveTo(0.5s, kTools[wallStep_].home)), hide(), sound("Panel Entry.mp3"),
                call([this] { dismissIcon(); }));
}

void Plastering::dismissIcon() {
    icon()->run(slideOutRight(), call([this] { nextTool(); }));
}

void Plastering::nextTool() {
    // Returns before the increment, so `wallStep_` never reaches Steps, which would index past the
    // end of the tool arrays.
    if (wallStep_ == SecondEraser) return done_();
    ++wallStep_;
    audio().playEffect("Panel Entry.mp3");
    icon()->run(together(comeIn(), pulse(1.1)));
}

}  // namespace farm::level03
