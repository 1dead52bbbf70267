/*
 * Lets the child pick a colour and spray it on with a bottle. chosen() paints the tractor, covers
 * it with a snapshot of its first look and brings the bottle in; dragging the bottle then erases
 * the snapshot along its path. Sound, mist and spray pictures run while the bottle is in hand, and
 * releaseBottle() ends all three.
 */
#include "levels/level06/spraying.h"

namespace farm::level06 {
namespace {

constexpr Point kBottleHome{307, 163};
constexpr Point kOffBelow{0, -1000};
constexpr const char* kBottleAtRest = "V6_UseTool_SprayBottol_1.png";

}  // namespace

Spraying::Spraying(Workshop& workshop, RewardPopup& rewards)
    : Choosing(workshop, "V6_PnlTool_Color_%d.png", rewards, 2),
      bottle_(
          frame_,
          frame_.game()->add<Sprite>(kBottleAtRest, kBottleHome + kOffBelow, {.z = 10, .opacity = Inert, .globalZ = 3}),
          100),
      colourNozzle_(bottle_->add<Sprite>("V6_UseTool_Spray_Color_1.png", {57, 57}, {.z = -1})) {
    // Colours count from 1 and the array from 0, so the mist of colour 8 is at index 7.
    for (int number = 1; auto& mist : colourParticles_) {
        mist = addStoppedParticles(bottle_.source(), numbered("V6_ColorParticle_%d.plist", number++), {63, 161}, 30);
        mist->setGrouped(true);
    }
}

void Spraying::chosen(int number, const Touch& /*tap*/) {
    thumbnails_.sprites()[number - 1]->run(forever(backIn(scaleTo(0.3s, 0.8)), scaleTo(0.3s, 1)));
    colourNumber_ = number;
    workshop_.tractor.resetTexture(number);

    settle(bottle_.source());
    // Each choice brings the bottle in afresh, from {307, -837} up to its home. It turns Ready
    // after the move.
    bottle_->setPosition(kBottleHome + kOffBelow);
    colourNozzle_->setPicture(numbered("V6_UseTool_Spray_Color_%d.png", number));
    bottle_->run(backOut(moveTo(0.5s, kBottleHome)), fadeTo(0s, Ready), pulse(0.9));
}

void Spraying::touchBegan(const Touch& touch) {
    Choosing::touchBegan(touch);
    if (bottle_.pickUp(touch)) startSpraying();
    brush_.setDown(frame_.game()->toLocal(touch));
}

void Spraying::startSpraying() {
    bottle_->run(loopFrames(series("V6_UseTool_SprayBottol_%d.png", 1, 2), 0.2s));
    audio().loopEffect("Common_spray.mp3");
    colourParticles_[colourNumber_ - 1]->restart();
}

void Spraying::touchMoved(const Touch& touch) {
    if (!bottle_.follow(touch)) return;
    brush_.strokeTo(workshop_.tractor.colourSnapshot, bottle_->position());
    // The button comes with the first drag, so the child may finish with part of the tractor
    // unsprayed.
    doneButton_->show();
}

void Spraying::touchEnded(const Touch& touch) {
    // A touch that did not hold the bottle belongs to the choosing.
    if (!releaseBottle()) Choosing::touchEnded(touch);
}

bool Spraying::releaseBottle() {
    if (!bottle_.held()) return false;
    colourParticles_[colourNumber_ - 1]->stop();
    audio().stopAllEffects();
    bottle_.release();
    // The frame loop has to stop before the resting picture is set, or its next frame would
    // replace it.
    bottle_->stopActions();
    bottle_->setPicture(kBottleAtRest);
    bottle_->run(moveTo(0.5s, kBottleHome), pulse(0.9));
    return true;
}

void Spraying::donePressed() {
    // A bottle in hand would stop its own exit when released, and the last tool would never come.
    releaseBottle();
    bottle_->setOpacity(Inert);
}

void Spraying::finished() {
    frame_.celebrate({644, 362});
    settle(bottle_.source());
    // The next tool is called from the end of this sequence, so whatever stops it also stops the
    // level from going on.
    bottle_->run(backIn(moveBy(0.5s, kOffBelow)), call([this] { workshop_.panel.nextTool(); }));
}

}  // namespace farm::level06
