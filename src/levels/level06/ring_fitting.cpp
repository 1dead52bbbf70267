/*
 * Puts the chosen ring picture on the tractor: a tap on a thumbnail sends a small sprite from the
 * side panel to the wheels, growing on the way. When it arrives, ringArrived() hides both old
 * rings and shows the done button, and finished() later calls the next tool.
 */
#include "levels/level06/ring_fitting.h"

namespace farm::level06 {
namespace {

constexpr Point kRingSeat{552, 225};

}  // namespace

RingFitting::RingFitting(Workshop& workshop, RewardPopup& rewards)
    : Choosing(workshop, "V6_PnlTool_Ring_%d.png", rewards, 1),
      ringParticle_(addStoppedParticles(workshop.tractor.container, "ToolCompleteParticle.plist", {668, 185}, 30)) {}

void RingFitting::chosen(int number, const Touch& tap) {
    for (Sprite* thumbnail : thumbnails_.sprites()) thumbnail->setRotation(0);
    thumbnails_.sprites()[number - 1]->run(forever(rotateBy(2s, 360)));

    // The ring sets off level with the tapped thumbnail, 20 higher: a tap at y 300 in the scroll's
    // space gives 320.
    const Point start{workshop_.panel.board()->position().x, thumbnails_.scroll()->toLocal(tap).y + 20};
    workshop_.tractor.container->add<Sprite>(numbered("V6_Tractor_UseRing_%d.png", number), start, {.scale = 0.2})
        ->run(together(moveTo(0.5s, kRingSeat), scaleTo(0.5s, 1)), call([this] { ringArrived(); }));
}

void RingFitting::ringArrived() {
    // Hidden on arrival and not at the tap, so the wheels are not bare during the flight.
    for (Sprite* ring : workshop_.tractor.oldRings) ring->hide();
    frame_.sparkle({436, 251});
    ringParticle_->restart();
    if (randomInt(0, 1) == 1) frame_.praise();
    doneButton_->show();
}

}  // namespace farm::level06
