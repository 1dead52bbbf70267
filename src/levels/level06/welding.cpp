/*
 * Runs the welding step: picking the tool up starts a looping sound, work() passes the first open
 * crack under the hit point to weld(), and putDown() ends the step once stepCount_ equals the
 * number of cracks. release() breaks the step off instead. Both ways out stop the sound, and
 * stepCount_ outlasts a release, so the work goes on from there.
 */
#include "levels/level06/welding.h"

namespace farm::level06 {

Welding::Welding(Workshop& workshop, std::function<void()> done)
    : WorkshopTool(workshop, {.icon = "V6_PnlTool_Welding.png",
                              .inHand = "V6_UseTool_Welding.png",
                              .home = {111, 133},
                              .lowestY = 100,
                              .hitOffset = {-100, 60}}),
      done_(std::move(done)) {}

void Welding::pickUp(Point finger) {
    WorkshopTool::pickUp(finger);
    audio().loopEffect("ElectricalWelding.mp3");
    workshop_.hintRings.showOn(tractor_.cracks, [](const Sprite* crack) { return crack->opacity() != 0; });
}

void Welding::work(Point /*finger*/) {
    // Closed cracks are counted too, so the number is the crack's place in the list, from 1: the
    // third crack asks for hintRings[3].
    for (int number = 1; auto* crack : tractor_.cracks) {
        if (crack->opacity() != 0 && crack->meets(frame_.hitPoint())) {
            stopAndHide(workshop_.hintRings[number]);
            return weld(crack);
        }
        ++number;
    }
    flame_.stop();
}

void Welding::weld(Sprite* crack) {
    if (!flame_.weld(crack)) return;
    if (++stepCount_ == tractor_.cracks.size()) putDown();
    frame_.sparkle(crack->position());
}

void Welding::putDown() {
    flame_.finish();
    audio().stopAllEffects();
    frame_.praise();
    letGo();
    restIcon(Spent);
    audio().playEffect("Tool Entry & Exit 1.mp3");
    inHand_->run(swingHome(done_));
}

void Welding::release() {
    audio().stopAllEffects();
    flame_.stop();
    WorkshopTool::release();
}

}  // namespace farm::level06
