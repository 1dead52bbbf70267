/*
 * Builds the scarecrow in two ways. A ScarecrowPart is a panel tool whose outlines show while it
 * is carried; when it gets there, the outlines themselves turn into the finished part.
 * ScarecrowHead then lets the melon be dragged straight from the field: offer() sets it Loose,
 * held_ follows the drag, and reaching the top ends the level.
 */
#include "levels/level07/scarecrow_building.h"

#include "levels/kit/hints.h"

namespace farm::level07 {
namespace {

/// The big melon's opacity while it may be carried. Ready is what it was while it grew.
constexpr int Loose = 252;
constexpr Rect kTopOfScarecrow{{730, 297}, {140, 175}};

}  // namespace

ScarecrowPart::ScarecrowPart(ToolPanel& panel, const Look& look, std::vector<Sprite*> outlines,
                             std::function<void()> placed)
    : Tool(panel, look), outlines_(std::move(outlines)), placed_(std::move(placed)) {}

void ScarecrowPart::becomeCurrent() {
    // A quick child places the part before while this icon is still flying in, and a flight ends on Inert.
    if (!icon_->busy()) return;
    icon_->stopActions();
    icon_->setPosition(home());
}

void ScarecrowPart::pickUp(Point finger) {
    Tool::pickUp(finger);
    for (Sprite* outline : outlines_) outline->show();
}

void ScarecrowPart::work(Point /*finger*/) {
    // The first outline is the target, so the list must not be empty.
    if (!frame_.hitPoint()->meets(outlines_.front())) return;
    letGo();
    restIcon(Spent);
    // The carried picture is put out of sight, as the outline now stands for the part.
    inHand_->setPosition(kParked);
    for (Sprite* outline : outlines_) {
        // The blinking has to stop before the tint is cleared, or it would turn the part grey
        // again.
        outline->stopActions();
        outline->setTint({});
        outline->setScale(0);
        outline->run(backOut(scaleTo(0.5s, 1)));
    }
    frame_.celebrate(outlines_.front()->position());
    placed_();
}

void ScarecrowPart::release() {
    for (Sprite* outline : outlines_) outline->hide();
    Tool::release();
}

ScarecrowHead::ScarecrowHead(LevelFrame& frame, const Field& field)
    : frame_(frame),
      field_(field),
      melon_(field.bigMelon()),
      home_(melon_->position()),
      hintHand_(addHintHand(frame.game())) {}

void ScarecrowHead::offer() {
    melon_->setOpacity(Loose);
    demonstrate(hintHand_, home_, {805, 369}, 1s);
}

void ScarecrowHead::touchBegan(const Touch& touch) {
    // Only a Loose melon can be taken, so touches do nothing before offer() or after it has been
    // placed.
    if (held_ || melon_->opacity() != Loose || !melon_->contains(touch)) return;
    tapSound();
    held_ = true;
    stopAndHide(hintHand_);
    // As a child of the melon, the shadow would be carried along.
    field_.bigMelonShadow->hide();
    melon_->setZ(5);
}

void ScarecrowHead::touchMoved(const Touch& touch) {
    if (!held_) return;
    melon_->setPosition(noLowerThan(80, frame_.game()->toLocal(touch)));
    // The point tested lies 50 above the melon's foot: a melon at {800, 250} tests {800, 300},
    // which is inside the target, 730 to 870 across and 297 to 472 up.
    frame_.hitPoint()->setPosition(melon_->position() + Point{0, 50});
    if (!frame_.hitPoint()->box().meets(kTopOfScarecrow)) return;

    // Cleared before the finger lifts, so that touchEnded() doesn't send the placed melon home.
    held_ = false;
    melon_->setOpacity(Inert);
    melon_->setScale(0.8);
    melon_->setPosition({802, 307});
    frame_.celebrate(melon_->position());
    frame_.hold(1s, [this] { frame_.endLevel(); });
}

void ScarecrowHead::touchEnded(const Touch& /*touch*/) {
    if (!held_) return;
    held_ = false;
    // The hold is a little longer than the 0.5 s flight home.
    frame_.hold(0.6s);
    audio().playEffect("Panel Exit.mp3");
    melon_->run(moveTo(0.5s, home_), call([this] { lieInGrass(); }));
}

void ScarecrowHead::lieInGrass() {
    // The grass goes above the melon, which lies in it again, and the shadow returns only now that
    // the melon is down.
    melon_->setZ(0);
    field_.melonGrass->setZ(1);
    field_.bigMelonShadow->show();
}

}  // namespace farm::level07
