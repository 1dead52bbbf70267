/*
 * Has the child carry litter to a bin, one piece at a time. `collect` brings in the bin and offers
 * the pieces under numbered rings; a drag ends either over the bin or back where it began. Pieces
 * are counted when they land, and after the last one the bin slides out and `cleared_` runs.
 */
#include "levels/kit/litter_bin.h"

#include <algorithm>

#include "levels/kit/dustbin.h"

namespace farm {
namespace {

constexpr Point kBinPlace{1020, 108};
constexpr Point kOverBin{1019, 216};
constexpr Point kInsideBin{96, 107};

}  // namespace

LitterBin::LitterBin(LevelFrame& frame, HintRings& rings, const Look& look)
    : frame_(frame),
      rings_(rings),
      look_(look),
      bin_(addDustbin(frame.game(), kBinPlace, {.z = look.z})),
      arrow_(addArrow(frame.game(), kOverBin)) {
    arrow_->setGlobalZ(3);
}

void LitterBin::collect(std::vector<Sprite*> litter, int droppedZ, std::function<void()> cleared) {
    litter_ = std::move(litter);
    droppedZ_ = droppedZ;
    cleared_ = std::move(cleared);
    // Starting again from zero lets the same bin serve another round with a new list.
    inBin_ = 0;
    bin_->run(backOut(moveTo(0.5s, kBinPlace)), call([this] { offerLitter(); }));
}

void LitterBin::offerLitter() {
    for (int ring = 1; Sprite * piece : litter_) {
        piece->setOpacity(Ready);
        rings_.showAt(ring++, piece->position());
    }
}

void LitterBin::touchBegan(const Touch& touch) {
    const auto taken = std::ranges::find_if(litter_, [&](const Sprite* piece) { return takes(piece, touch); });
    if (taken == litter_.end()) return;
    tapSound();
    held_ = *taken;
    held_->setZ(10);
    takenFrom_ = held_->position();
    showArrowAt(arrow_, kOverBin);
    rings_.hideAll();
}

void LitterBin::touchMoved(const Touch& touch) {
    if (!held_) return;
    held_->setPosition(noLowerThan(look_.lowestY, frame_.game()->toLocal(touch)) + Point{0, look_.lift});
    // The arrow over the bin is the target, not the bin itself.
    if (!held_->meets(arrow_)) return;

    audio().playEffect("put in dust bin.mp3");
    // The real piece only disappears; a copy of its picture tumbles into the bin. Being hidden is
    // what marks it as done for `emptyHand`.
    held_->hide();
    addBinContent(bin_, held_->picture(), kInsideBin, look_.contentScale)
        ->run(somersaultInto(kInsideBin), hide(), call([this] { landed(); }));
    // Frees the hand at once, so another piece can be taken while this one is still falling.
    emptyHand();
}

void LitterBin::touchEnded(const Touch& /*touch*/) {
    if (!held_) return;
    held_->setZ(droppedZ_);
    held_->setPosition(takenFrom_);
    emptyHand();
}

void LitterBin::emptyHand() {
    held_ = nullptr;
    arrow_->hide();
    for (int ring = 1; const Sprite* piece : litter_) {
        if (piece->visible()) rings_.showAgain(ring, 0.2s);
        // Counts hidden pieces too, so each ring stays with its piece: with the second of three
        // gone, rings 1 and 3 return.
        ++ring;
    }
}

void LitterBin::landed() {
    bin_->run(squash());
    frame_.sparkle(bin_->position());
    if (++inBin_ < litter_.size()) return;
    frame_.praise();
    bin_->run(delay(1s), sound("Panel Exit.mp3"), backIn(moveTo(0.5s, kBinPlace + kOffRight)), call(cleared_));
}

}  // namespace farm
