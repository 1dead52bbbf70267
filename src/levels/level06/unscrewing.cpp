/*
 * Takes out one screw for each time the drill is picked up. work() looks for a Ready screw at the
 * hit point, and takeOut() then runs two sequences side by side, one for the drill and one for the
 * screw. The drill's sequence ends in drillBack(), which offers the tool again or closes the step.
 */
#include "levels/level06/unscrewing.h"

namespace farm::level06 {

Unscrewing::Unscrewing(Workshop& workshop, std::function<void()> done)
    : WorkshopTool(workshop, {.icon = "V6_PnlTool_Dhrill.png",
                              .inHand = "V6_UseTool_Drill.png",
                              .home = {118, 133},
                              .lowestY = 76,
                              .hitOffset = {50, 60}}),
      done_(std::move(done)) {}

void Unscrewing::pickUp(Point finger) {
    WorkshopTool::pickUp(finger);
    constexpr Point kHead{15, 0};
    workshop_.hintRings.showOn(tractor_.screws, isReady, kHead);
}

void Unscrewing::work(Point /*finger*/) {
    for (Sprite* screw : tractor_.screws)
        if (screw->opacity() == Ready && screw->meets(frame_.hitPoint())) return takeOut(screw);
}

void Unscrewing::takeOut(Sprite* screw) {
    workshop_.hintRings.hideAll();
    letGo();
    icon_->setOpacity(Inert);
    // Inert at once, so the screw gets no hint ring and cannot be taken twice.
    screw->setOpacity(Inert);
    audio().loopEffect("DhrillSFX.mp3");
    ++stepCount_;

    inHand_->setPosition(screw->position() - Point{50, 50});
    inHand_->run(moveBy(1.5s, {-40, -10}), moveTo(0.5s, home()), call([this] { drillBack(); }), putAway());
    // Five pictures of 0.3 s last 1.5 s, just as long as the drill's slow first move.
    screw->run(animate(series("V6_Tractor_Screw_%d.png", 1, 5), 0.3s), call([this, screw] {
                   audio().stopAllEffects();
                   frame_.sparkle(screw->position());
               }),
               together(rotateBy(0.5s, -360), moveBy(0.5s, {0, -300})), hide());
}

void Unscrewing::drillBack() {
    // The count went up at the start of the removal. After screws 1 to 5 the icon returns; with
    // the sixth the step ends.
    if (stepCount_ < tractor_.screws.size()) {
        icon_->show();
        icon_->setOpacity(Ready);
        return;
    }
    frame_.praise();
    spend();
    done_();
}

}  // namespace farm::level06
