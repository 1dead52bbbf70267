/*
 * Runs the horseshoe popup in two stages. The bowl first has the child set the nails into the
 * holes, and its callback then brings in the hammer. Each nail the hammer's tip touches is driven
 * in by an animation, and the last one closes the popup.
 */
#include "levels/level01/horse_shoeing.h"

namespace farm::level01 {
namespace {

constexpr int kNails = 8;
constexpr std::array<Point, kNails> kHoles{
    {{395, 411}, {386, 346}, {410, 281}, {467, 239}, {713, 410}, {720, 344}, {700, 282}, {641, 239}}};
constexpr Point kHammerHome{94, 83};

std::string nailPicture(int number) { return numbered("Horse_StufPop_Kil_Anim_%d.png", number); }

Action beckon() { return pulse(1.05); }

}  // namespace

HorseShoeing::HorseShoeing(LevelFrame& frame, std::function<void()> gone) : TaskPopup(frame), gone_(std::move(gone)) {
    add("Popup_BoxBackPart.png", {568, 300});
    addBox();
    add("Horse_StufPop_Stuff.png", {554, 305});
    for (const Point at : kHoles) {
        Sprite* nail = add(nailPicture(1), at, {.hidden = true});
        // The size is read before the nail is added, so nails 0 to 3, on the left side of the
        // shoe, are flipped and 4 to 7 are not.
        nail->setFlippedX(holeNails_.size() < kNails / 2);
        holeNails_.push_back(nail);
    }
    bowl_.emplace(frame, NailBowl::Look{nailPicture(1), {218, 117}, 50}, holeNails_, [this] { bringHammer(); });
    include(*bowl_);
    Sprite* hammer =
        add("Horse_StufPop_Hummer.png", kHammerHome - kOffRight, {.anchor = {{0.1, 0.1}}, .opacity = Inert});
    hammer_ = {frame, hammer, 40, {80, 100}};
}

void HorseShoeing::StuffPopupOpn() {
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        bowl_->offer();
    });
}

void HorseShoeing::bringHammer() {
    hammer_->run(beckon());
    // The hammer becomes Ready only after its move, so it can't be taken while it is still coming
    // in.
    hammer_->run(sound("Panel Entry.mp3"), backOut(moveTo(0.5s, kHammerHome)), fadeTo(0s, Ready));
}

void HorseShoeing::touchBegan(const Touch& touch) { hammer_.pickUp(touch); }

void HorseShoeing::touchMoved(const Touch& touch) {
    if (!hammer_.follow(touch)) return;
    for (Sprite* nail : holeNails_)
        if (isReady(nail) && nail->meets(hammer_.tip())) return strike(nail);
}

void HorseShoeing::touchEnded(const Touch& /*touch*/) {
    if (hammer_.release()) hammer_->run(hammer_.flyHome(), beckon());
}

void HorseShoeing::strike(Sprite* nail) {
    // A nail that is no longer Ready is skipped in touchMoved(), so it can't be struck or counted
    // twice.
    nail->setOpacity(Inert);
    hammer_.putDown();
    hammer_->setPosition(nail->position() - Point{190, 20});
    hitCount_ = 1;
    const auto driveIn = [this, nail] { nail->setPicture(nailPicture(++hitCount_)); };
    // Three blows of 0.5s down and 0.5s back take 3s, which the hold below matches. driveIn raises
    // hitCount_ before using it, so the nail goes from picture 1 through 2, 3 and 4.
    hammer_->run(repeat(
        3, sequence(backOut(rotateBy(0.5s, 45)), sound("Hummer.mp3"), call(driveIn), backIn(rotateTo(0.5s, 0)))));
    frame_.hold(3s, [this, nail] { countDriven(nail); });
}

void HorseShoeing::countDriven(const Sprite* nail) {
    frame_.sparkle(*nail);
    // The count goes up first: the seventh nail gives 7 < 8 and the hammer flies home for another,
    // while the eighth gives 8 and the popup ends.
    if (++nailsDriven_ < kNails) return hammer_->run(hammer_.flyHome(), fadeTo(0s, Ready), beckon());
    frame_.praise();
    hammer_->run(slideOutLeft(), call([this] { close(gone_); }));
}

}  // namespace farm::level01
