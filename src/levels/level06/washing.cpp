/*
 * Covers the tractor with foam and then hoses it off, using the opacity of each bubble as its
 * progress. Every drag works on at most one bubble at the hit point, found by bubbleShortOf().
 * When enough bubbles are done, finishWithFoamAt() brings the rest to the same opacity, so rinsing
 * starts with all of them at 255.
 */
#include "levels/level06/washing.h"

namespace farm::level06 {
namespace {

constexpr int kFullFoam = 255;
constexpr int kFoamPerMove = 50;
// Both limits must stay within the 100 bubbles of the tractor, or the step could not end. Here up
// to 10 may be missed, in rinsing 5.
constexpr int kBubblesToSoap = 90;
constexpr int kBubblesToRinse = 95;
constexpr Point kPipeFromFinger{550, -430};

}  // namespace

void Washing::release() {
    audio().stopAllEffects();
    WorkshopTool::release();
}

// A finished bubble is passed over, so one beneath it can be found in its stead.
Sprite* Washing::bubbleShortOf(int opacity) const {
    for (Sprite* bubble : tractor_.foamBubbles)
        if (bubble->opacity() != opacity && bubble->meets(frame_.hitPoint())) return bubble;
    return nullptr;
}

void Washing::finishWithFoamAt(int opacity) {
    for (Sprite* bubble : tractor_.foamBubbles) bubble->setOpacity(opacity);
    audio().stopAllEffects();
    frame_.celebrate(Tractor::kBody);
    finish();
}

Soaping::Soaping(Workshop& workshop)
    : Washing(workshop,
              {.icon = "V6_PnlTool_Soap.png", .inHand = "V1_UseTool_Soap.png", .home = {111, 350}, .lowestY = 76}) {
    addParticles(inHand_, "SoapBubblePart.plist", inHand_->middle(), -1);
}

void Soaping::work(Point /*finger*/) {
    Sprite* bubble = bubbleShortOf(kFullFoam);
    if (!bubble) return;
    frame_.playAtMostEvery(1.28s, "soap rub.mp3");
    bubble->setOpacity(bubble->opacity() + kFoamPerMove);
    // Five moves take a bubble from 0 to 250. It is then set to 255, the value that marks it as
    // done; a sixth step of 50 would go past the range.
    if (bubble->opacity() < 250) return;

    bubble->setOpacity(kFullFoam);
    if (++stepCount_ < kBubblesToSoap) return;
    tractor_.dirt->run(fadeTo(1s, 0));
    finishWithFoamAt(kFullFoam);
}

Rinsing::Rinsing(Workshop& workshop)
    : Washing(workshop, {.icon = "V1_PnlTool_WaterPipe.png",
                         .inHand = "V1_UseTool_WaterPipe.png",
                         .home = {117, 162},
                         .lowestY = 45,
                         .hitOffset = {-100, 50},
                         .handOffset = kPipeFromFinger}) {
    addParticles(inHand_, "NadiWaterPart.plist", {27, 920}, -1);
}

void Rinsing::pickUp(Point finger) {
    // In the game layer's space, as when it is dragged, so that it does not jump at the first move in a wide window.
    Washing::pickUp(finger + kPipeFromFinger);
    // Loops until Washing::release() stops it.
    audio().loopEffect("11shower_spa.mp3");
}

void Rinsing::work(Point /*finger*/) {
    Sprite* bubble = bubbleShortOf(0);
    // The count rises when rubAway() returns true, so a bubble that is merely fainter does not
    // count yet.
    if (bubble && rubAway(bubble, kFoamPerMove) && ++stepCount_ == kBubblesToRinse) finishWithFoamAt(0);
}

void Rinsing::release() {
    inHand_->hide();
    icon_->show();
    Washing::release();
}

}  // namespace farm::level06
