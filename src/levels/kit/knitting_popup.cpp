/*
 * Runs the popup from the choice of a wool to the finished cloth. Lifting a finger on a wool marks
 * it and brings up the done button, which puts the wools away and makes the two hands ready.
 * Rubbing that began on a hand then grows the cloth, whose scale is the only record of progress.
 * At full size the popup closes and the subclass hears of it through `finished`.
 */
#include "levels/kit/knitting_popup.h"

#include "levels/kit/hints.h"

namespace farm {
namespace {

/// The hints that point at the two knitting hands, and the way that each sways.
struct Hint {
    Point at;
    float rotation;
    // The first leg of the sway, up for the left hint and down for the right one.
    Point firstStep;
};
constexpr std::array<Hint, 2> kHints{{{{410, 300}, 90, {0, 80}}, {{748, 400}, -90, {0, -80}}}};

}  // namespace

KnittingPopup::KnittingPopup(LevelFrame& frame, std::string_view clothPicture, RewardPopup& rewards, int rewardGroup)
    : TaskPopup(frame) {
    add("Popup_BoxBackPart.png", kMiddle);
    add("HorseClothPop_Girl.png", {570, 292});
    // Scale 0 means that nothing has been knitted yet.
    popupCloth_ = add(clothPicture, {570, 350}, {.scale = 0});
    knitHand1_ = add("HorseClothPop_Hand_1_1.png", {436, 335}, {.opacity = Inert});
    knitHand2_ = add("HorseClothPop_Hand_2.png", {899, 205}, {.anchor = {{1, 0.25}}, .opacity = Inert});
    woolBall_ = knitHand2_->add<Sprite>("HorseClothPop_Wool_1.png", {94, 184});
    // The strip is optional so that it can be built here, after the hands and before the box,
    // rather than ahead of the constructor's body.
    wools_.emplace(frame, layer_, ThumbnailStrip::kWools, rewards, rewardGroup);
    addBox();
    doneButton_ = add("Popup_DoneBtn.png", {862, 222}, {.scale = 0.6, .hidden = true});
    doneButton_->run(pulse(0.5, 0.6));
    for (int hint = 0; hint < std::ssize(kHints); ++hint)
        hints_[hint] = add("Common_hand.png", kHints[hint].at, {.rotation = kHints[hint].rotation, .hidden = true});
}

void KnittingPopup::ClothPopupOpn() {
    wools_->applyLocks();
    open([this] { wools_->present(); });
}

void KnittingPopup::touchBegan(const Touch& touch) {
    if (takes(knitHand1_, touch) || takes(knitHand2_, touch)) {
        tapSound();
        knitting_ = true;
        for (Sprite* hint : hints_) stopAndHide(hint);
    }
    if (takes(doneButton_, touch)) confirmWool();
}

// The button stops counting at once and loses its endless pulse, which would work against the
// press. The half second after it hides is the time the wools take to shrink, so the hands are
// offered only when the strip is empty.
void KnittingPopup::confirmWool() {
    tapSound();
    doneButton_->setOpacity(Inert);
    doneButton_->stopActions();
    wools_->scroll()->setTouchEnabled(false);
    const auto putWoolsAway = [this] {
        wools_->setOpacity(Inert);
        for (Sprite* wool : wools_->sprites()) {
            wool->stopActions();
            wool->run(backOut(scaleTo(0.5s, 0)));
        }
    };
    doneButton_->run(press(0.3s, 0.5, 0.6), call(putWoolsAway), hide(), delay(0.5s), call([this] { offerHands(); }));
}

void KnittingPopup::offerHands() {
    // Each time from the start of its sway, so that the hint shows its whole gesture.
    for (int hint = 0; hint < std::ssize(kHints); ++hint) {
        hints_[hint]->stopActions();
        hints_[hint]->setPosition(kHints[hint].at);
        hints_[hint]->show();
        hints_[hint]->run(forever(sway(kHints[hint].firstStep, 0.8s)));
    }
    knitHand1_->setOpacity(Ready);
    knitHand2_->setOpacity(Ready);
}

void KnittingPopup::touchMoved(const Touch& /*touch*/) {
    if (!knitting_) return;
    // Moves arrive many times in one rub, so the flag starts the two loops only on the first.
    if (!handsMoving_) {
        handsMoving_ = true;
        knitHand1_->run(loopFrames({"HorseClothPop_Hand_1_1.png", "HorseClothPop_Hand_1.png"}, 0.2s));
        knitHand2_->run(forever(swing(10, 0.5s)));
    }
    frame_.playAtMostEvery(0.4s, "ShilaySFX.mp3");
    // Progress goes by moves, not by distance: at 0.001 each, it takes about 950 to reach 0.95,
    // where the cloth snaps to full size.
    popupCloth_->setScale(popupCloth_->scale().x + 0.001);
    if (popupCloth_->scale().x < 0.95) return;

    popupCloth_->setScale(1);
    // Clears `knitting_`, so further moves of this touch return at the top and the popup is closed
    // only once.
    stopKnitting();
    knitHand1_->setOpacity(Inert);
    knitHand2_->setOpacity(Inert);
    frame_.celebrate(popupCloth_->position());
    close([this] { finished(); });
}

void KnittingPopup::stopKnitting() {
    knitting_ = handsMoving_ = false;
    knitHand1_->stopActions();
    knitHand2_->stopActions();
}

void KnittingPopup::touchEnded(const Touch& touch) {
    if (knitting_) {
        // Outlasts the 0.2 s in which the hand turns back. The cloth keeps its scale, so the next
        // rub goes on from there.
        frame_.hold(0.3s);
        stopKnitting();
        knitHand2_->run(rotateTo(0.2s, 0));
        offerHands();
    } else if (const auto wool = wools_->chooseAndMark(touch)) {
        // Set before `woolChosen`, so the subclass can already read it there. Until the button is
        // pressed, another choice simply overwrites it.
        WhichHorseCloth = *wool;
        doneButton_->show();
        woolBall_->setPicture(numbered("HorseClothPop_Wool_%d.png", *wool));
        woolChosen(*wool);
        frame_.sparkle({673, 337});
        frame_.hold(0.5s);
    }
}

}  // namespace farm
