#include "levels/level03/hoeing.h"

#include "levels/kit/hints.h"

namespace farm::level03 {
namespace {

constexpr Tool::Look kHoe{"V3_Pnl_Tool_3.png", "V3_Use_Tool_3.png", {116, 378}, 75, {0, -50}};
/// The hand that shows the hoe's drag starts on its handle, from the hoe where it stands.
constexpr Point kOnHandle{-4, 17};

}  // namespace

Hoeing::Hoeing(ToolPanel& panel, const Field& field)
    : FieldTool(panel, field, kHoe),
      hoeDust_(addStoppedParticles(inHand_, "PavdaDustPart.plist", {68, 7}, 30)),
      startArrow_(addPointer({}, 20)),
      hintHand_(addHintHand(frame_.level(), {}, 0.7F)) {
    hintHand_->setFlippedY(true);
    dummyPosChange();
}

void Hoeing::dummyPosChange() {
    // Each row leans a little further to the left than the one before it.
    const Point furrowSlant{-2 - furrowLine_, 7};
    const Point foot = inScene(364 + 110 * furrowLine_, 46);
    for (float steps = 0; Point & point : furrowPoints_) point = foot + furrowSlant * steps++;
}

void Hoeing::pickUp(Point finger) {
    FieldTool::pickUp(finger);
    showArrowAt(startArrow_, field_.furrowBars[furrowLine_]->position() + Point{40, -60});
}

void Hoeing::work(Point /*finger*/) {
    if (!touches(startArrow_)) return;
    startArrow_->hide();
    letGo();
    restIcon(Inert);
    furrowStep_ = 0;
    standOnTrack();
    inHand_->setOpacity(Ready);
    if (furrowLine_ > 0) return;
    const Point onHandle = beside(*inHand_, kOnHandle, *hintHand_->parent());
    demonstrate(hintHand_, onHandle, onHandle + Point{-50, 100}, 1.5s);
}

void Hoeing::release() {
    startArrow_->hide();
    FieldTool::release();
}

void Hoeing::standOnTrack() { inHand_->setPosition(furrowPoints_[furrowStep_] + Point{0, 70}); }

void Hoeing::touchBegan(const Touch& touch) {
    if (!takes(inHand_, touch)) return;
    tapSound();
    hoeing_ = true;
    stopAndHide(hintHand_);
}

// Any move is worth a step, wherever it goes. Delays on the hit point and on the dust pace the steps and the sound.
void Hoeing::touchMoved(const Touch& /*touch*/) {
    if (!hoeing_ || frame_.hitPoint()->busy()) return;
    frame_.hitPoint()->run(delay(0.1s));
    if (!hoeDust_->busy()) {
        hoeDust_->run(delay(0.73s));
        audio().playEffect("DragSound.mp3");
    }
    hoeDust_->restart();
    if (++furrowStep_ == furrowPoints_.size() - 1) return endFurrow();

    standOnTrack();
    Sprite* heap = field_.heaps[furrowLine_];
    heap->setOpacity(heap->opacity() - 10);
    ProgressBar* bar = field_.furrowBars[furrowLine_];
    bar->setPercent(bar->percent() + 4);
}

void Hoeing::endFurrow() {
    hoeing_ = false;
    inHand_->setOpacity(Inert);
    field_.heaps[furrowLine_]->setOpacity(0);
    frame_.celebrate(field_.furrowBars[furrowLine_]->position());
    if (++furrowLine_ == Field::kRows) return finish();

    dummyPosChange();
    inHand_->run(moveTo(0.5s, home()), call([this] {
                     panel_.ToolEffect();
                     icon_->show();
                 }),
                 putAway());
}

}  // namespace farm::level03
