/*
 * Waits for the hammer to land on the arrow, then plays three blows without the finger, each
 * ending in strike(). The celebration and finish() follow on a timer, not on the end of the
 * animation, so the two durations must be kept in step.
 */
#include "levels/level04/log_chopping.h"

namespace farm::level04 {
namespace {

constexpr Tool::Look kHammer{.icon = "V4_PnlTool_Hummer.png",
                             .inHand = "V4_UseTool_Hummer.png",
                             .home = {116, 361},
                             .lowestY = 70,
                             .hitOffset = {-70, 30},
                             .handOffset = {50, -60}};

Action jolt(float height, float degrees) { return together(jumpBy(0.3s, {0, 5}, height), rotateBy(0.3s, degrees)); }

}  // namespace

LogChopping::LogChopping(ToolPanel& panel, Sprite* arrow, const Garden& garden)
    : ArrowTool(panel, kHammer, arrow, {702, 168}),
      garden_(garden),
      chips_(addStoppedParticles(frame_.game(), "WoodCutPart.plist", {701, 133})) {
    inHand_->setAnchor({1, 0});
}

void LogChopping::work(Point /*finger*/) {
    if (!landsOn(arrow_)) return;
    restIcon(Inert);
    inHand_->setPosition({862, 53});
    // Returning to an absolute 0 keeps the blows from adding up any tilt.
    inHand_->run(
        repeat(3, sequence(backOut(rotateBy(0.3s, 45)), backIn(rotateTo(0.3s, 0)), call([this] { strike(); }))));
    // Three blows of 0.6 s take 1.8 s, so 2 s covers the last strike.
    frame_.hold(2s, [this] {
        frame_.celebrate(chips_->position());
        finish();
    });
}

void LogChopping::strike() {
    chips_->restart();
    audio().playEffect("WoodCutSound.mp3");
    // The jolts do add up: three of them turn the logs by -15 and 12 degrees.
    garden_.logs[0]->run(jolt(10, -5));
    garden_.logs[1]->run(jolt(0, 4));
}

}  // namespace farm::level04
