/*
 * Runs the litter game from the bin's arrival to its departure. Pieces become Ready once the bin
 * is in place; after that each drag ends either in the bin or back at the piece's own place.
 * heldDustIndex_ ties the touch handlers together: it is set on pick-up and emptied on a hit or a
 * release, so a piece that went into the bin is not flown home as well. Indices run in parallel
 * through the places, the loose pieces and their twins in the bin.
 */
#include "levels/level02/dust_clearing.h"

#include <algorithm>

#include "levels/kit/dustbin.h"

namespace farm::level02 {
namespace {

constexpr std::array<Point, 9> kDustPlaces{
    {{465, 109}, {800, 137}, {174, 100}, {107, 68}, {669, 58}, {586, 135}, {796, 215}, {466, 39}, {262, 61}}};
constexpr Point kBinPlace{1038, 87};
constexpr Point kArrowOverBin{-2, 113};
constexpr Point kInBin{80, 115};

// Three pieces share a picture: 0 to 2 show picture 1, 3 to 5 picture 2, 6 to 8 picture 3. Piece 7
// gives 7 / 3 + 1 = 3.
std::string dustPicture(int piece) { return numbered("BedRoom_DustbinDust_%d.png", piece / 3 + 1); }

}  // namespace

DustClearing::DustClearing(LevelFrame& frame, HintRings& rings, std::function<void()> done)
    : frame_(frame), hintRings_(rings), done_(std::move(done)) {
    Layer* level = frame.level();
    for (int piece = 0; piece < kPieces; ++piece)
        dustPieces_[piece] =
            level->add<Sprite>(dustPicture(piece), inScene(kDustPlaces[piece]), {.scale = 0.5, .opacity = Inert});
    dustbin_ = addDustbin(level, inScene(kBinPlace));
    for (int piece = 0; piece < kPieces; ++piece)
        binDust_[piece] = addBinContent(dustbin_, dustPicture(piece), kInBin, 0.5);
    targetArrow_ = addArrow(level, inScene(kBinPlace) + kArrowOverBin, 0.7F, 1);
}

void DustClearing::start() {
    audio().playEffect("Panel Entry.mp3");
    dustbin_->run(moveTo(0.5s, inScene(kBinPlace)), call([this] {
                      for (Sprite* piece : dustPieces_) piece->setOpacity(Ready);
                      ringWhatIsLeft();
                  }));
}

void DustClearing::ringWhatIsLeft() {
    // Ring numbers start at 1. The ring goes to the piece's home, and a hidden piece is already in
    // the bin, so it gets none.
    for (int piece = 0; piece < kPieces; ++piece)
        if (dustPieces_[piece]->visible()) hintRings_.showAt(piece + 1, inScene(kDustPlaces[piece]));
}

void DustClearing::touchBegan(const Touch& touch) {
    const auto taken = std::ranges::find_if(dustPieces_, [&](const Sprite* piece) { return takes(piece, touch); });
    if (taken == dustPieces_.end()) return;
    audio().playClip("Tap Button.mp3");
    heldDustIndex_ = taken - dustPieces_.begin();
    (*taken)->setZ(10);
    targetArrow_->show();
    hintRings_.hideAll();
}

void DustClearing::touchMoved(const Touch& touch) {
    if (!heldDustIndex_) return;
    Sprite* piece = dustPieces_[*heldDustIndex_];
    // The lower limit is applied to the finger before the 30 is added, so the piece itself stays
    // at least 30 above that limit.
    piece->setPosition(noLowerThan(atEdges(0, 50).y, frame_.level()->toLocal(touch)) + Point{0, 30});
    if (!piece->meets(targetArrow_)) return;

    audio().playEffect("put in dust bin.mp3");
    // It must be hidden before the rings return, or its empty place would be ringed too.
    piece->hide();
    targetArrow_->hide();
    ringWhatIsLeft();
    binDust_[*heldDustIndex_]->run(somersaultInto(kInBin), call([this] { countLanding(); }));
    heldDustIndex_.reset();
}

void DustClearing::countLanding() {
    frame_.sparkle(dustbin_->position());
    // Pieces are counted as they land in the bin, not as they are dropped, so the praise waits for
    // the last somersault.
    if (++stepCounter_ < kPieces) return;
    frame_.praise();
    dustbin_->run(delay(1s), sound("Panel Exit.mp3"), slideOutRight(), call(done_));
}

void DustClearing::touchEnded(const Touch& /*touch*/) {
    if (!heldDustIndex_) return;
    Sprite* piece = dustPieces_[*heldDustIndex_];
    targetArrow_->hide();
    piece->setZ(0);
    audio().playEffect("Panel Exit.mp3");
    // The hold of 0.6 s outlasts the flight of 0.5 s.
    frame_.hold(0.6s);
    piece->run(moveTo(0.5s, inScene(kDustPlaces[*heldDustIndex_])), call([this] { ringWhatIsLeft(); }));
    heldDustIndex_.reset();
}

}  // namespace farm::level02
