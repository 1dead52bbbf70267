/*
 * Runs a bowl of nails as one loop over nailIndex_: a touch on the bowl hides that nail there and
 * shows its spot, and reaching the spot sets the nail and moves the index on. Letting go early
 * flies the nail back and leaves the index alone, so the same nail is offered again.
 */
#include "levels/kit/nail_bowl.h"

#include "levels/kit/hints.h"

namespace farm {
namespace {

constexpr std::array<Point, 8> kInBowl{
    {{156, 92}, {91, 94}, {133, 80}, {74, 85}, {106, 73}, {76, 72}, {65, 85}, {142, 77}}};
constexpr Point kBowlHome{218, 117};
constexpr float kBeat = 1.05F;

}  // namespace

NailBowl::NailBowl(LevelFrame& frame, const Look& look, std::span<Sprite* const> spots, std::function<void()> done)
    : frame_(frame), spots_(spots.begin(), spots.end()), done_(std::move(done)) {
    Node* popup = spots.front()->parent();
    nailBowl_ = popup->add<Sprite>("Horse_StufPop_KilBowl_1.png", look.from - kOffRight, {.opacity = Inert});
    for (Sprite* spot : spots) {
        spot->run(blinkGrey(150, 200));
        // The index is the count before this push, so there may be at most eight spots.
        bowlNails_.push_back(nailBowl_->add<Sprite>("Horse_StufPop_PnlKil.png", kInBowl[bowlNails_.size()],
                                                    {.rotation = static_cast<float>(randomInt(0, 45))}));
    }
    nailBowl_->add<Sprite>("Horse_StufPop_KilBowl_2.png", nailBowl_->middle());
    // The bowl itself is the source, so flyHome leads to the bowl.
    movingNail_ = {frame, nailBowl_, popup->add<Sprite>(look.nail, kParked), look.lowestY};
}

void NailBowl::offer() { nailBowl_->run(slideIn(kBowlHome, kBeat)); }

void NailBowl::touchBegan(const Touch& touch) {
    if (!movingNail_.pickUp(touch)) return;
    bowlNails_[nailIndex_]->hide();
    spots_[nailIndex_]->show();
}

void NailBowl::touchMoved(const Touch& touch) {
    if (!movingNail_.follow(touch) || !movingNail_->meets(spots_[nailIndex_])) return;
    movingNail_.letGo();
    // Parked at once, since the spot's own sprite now stands for the nail.
    movingNail_->setPosition(kParked);
    Sprite* spot = spots_[nailIndex_];
    spot->stopActions();
    spot->setTint({});
    spot->run(squash());
    frame_.sparkle(*spot);
    // With three spots the index goes 1, 2, 3, and 3 < 3 ends the task.
    if (++nailIndex_ < spots_.size()) return nailBowl_->run(pulse(kBeat));

    frame_.praise();
    nailBowl_->setOpacity(Inert);
    nailBowl_->run(slideOutLeft(), call(done_));
}

void NailBowl::touchEnded(const Touch& /*touch*/) {
    if (!movingNail_.release()) return;
    spots_[nailIndex_]->hide();
    movingNail_->run(movingNail_.flyHome(), call([this] {
                         bowlNails_[nailIndex_]->show();
                         nailBowl_->run(pulse(kBeat));
                     }),
                     place(kParked));
}

}  // namespace farm
