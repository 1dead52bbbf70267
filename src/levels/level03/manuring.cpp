/*
 * Pours manure on one row for each successful drag of the bag. pickUp() shows arrows over the rows
 * without a full heap, work() waits for the bag to touch one, and pour() takes over from the
 * finger with a chain of actions. Near its end countHeap() makes the icon ready again or, after
 * the fourth row, passes the turn to the next tool.
 */
#include "levels/level03/manuring.h"

namespace farm::level03 {
namespace {

constexpr Tool::Look kBag{"V3_Pnl_Tool_2.png", "V3_Use_Tool_2.png", {119, 179}, 65};

}  // namespace

Manuring::Manuring(ToolPanel& panel, const Field& field)
    : FieldTool(panel, field, kBag),
      manureParticle_(addStoppedParticles(inHand_, "BlackdhulPart.plist", {76, 102}, 30)) {
    for (int row = 0; row < Field::kRows; ++row)
        heapArrows_[row] = addPointer(field.heaps[row]->position() + Point{0, 50}, 20);
}

void Manuring::pickUp(Point finger) {
    FieldTool::pickUp(finger);
    for (int row = 0; row < Field::kRows; ++row) heapArrows_[row]->setVisible(field_.heaps[row]->opacity() != 255);
}

void Manuring::work(Point /*finger*/) {
    for (int row = 0; row < Field::kRows; ++row)
        if (heapArrows_[row]->visible() && touches(heapArrows_[row])) return pour(row);
}

void Manuring::release() {
    hideArrows();
    FieldTool::release();
}

void Manuring::hideArrows() {
    for (Sprite* arrow : heapArrows_) arrow->hide();
}

void Manuring::pour(int row) {
    hideArrows();
    letGo();
    restIcon(Inert);
    Sprite* heap = field_.heaps[row];
    // Runs after pour() has returned, so the heap's pointer is captured by value.
    const auto startPouring = [this, heap] {
        audio().loopEffect("pouring_salt.mp3");
        manureParticle_->restart();
        heap->run(fadeTo(3s, 255));
    };
    const auto stopPouring = [this, heap] {
        audio().stopAllEffects();
        frame_.celebrate(heap->position());
        manureParticle_->stop();
    };
    // The bag tips 30 to the right of the heap and 120 above it: 50 from heap to arrow, and 70
    // more. rotateTo(0) sets it upright whatever angle the wiggle left.
    inHand_->run(moveTo(0.5s, heapArrows_[row]->position() + Point{30, 70}), backOut(rotateBy(0.5s, -110)),
                 call(startPouring), wiggle(5, -15, 0.3s), call(stopPouring), backIn(rotateTo(0.5s, 0)),
                 backIn(moveTo(0.5s, home())), call([this] { countHeap(); }), putAway());
}

void Manuring::countHeap() {
    icon_->show();
    if (++stepCounter_ < Field::kRows) return restIcon(Ready);
    spend();
    panel_.nextTool();
}

}  // namespace farm::level03
