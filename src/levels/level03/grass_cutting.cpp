/*
 * Fades the long grass out and the cut grass in while the cutter is on it. work() does this in
 * small steps until rubAway() returns true, and putCutterBack() then swings the tool home. From
 * there endFieldWork() fades two icons, sends the panel off and calls `done_`.
 */
#include "levels/level03/grass_cutting.h"

namespace farm::level03 {
namespace {

constexpr Tool::Look kCutter{"V3_Pnl_Tool_6.png", "V3_Use_Tool_6.png", {115, 157}, 76, {35, 40}};
constexpr Point kOverGrass{-5, 65};

}  // namespace

GrassCutting::GrassCutting(ToolPanel& panel, const Field& field, std::function<void()> done)
    : FieldTool(panel, field, kCutter),
      done_(std::move(done)),
      grassParticle_(addStoppedParticles(inHand_, "GrassCutPart.plist", {53, 159}, -1)),
      targetArrow_(addPointer(beside(*field.grass, kOverGrass, *frame_.level()), 10)) {}

void GrassCutting::pickUp(Point finger) {
    FieldTool::pickUp(finger);
    targetArrow_->show();
    inHand_->run(loopFrames({"V3_Use_Tool_6.png", "V3_Use_Tool_6_1.png"}, 0.2s));
}

void GrassCutting::work(Point /*finger*/) {
    if (!touches(field_.grass)) return grassParticle_->stop();

    if (!grassParticle_->emitting()) grassParticle_->restart();
    targetArrow_->hide();
    frame_.playAtMostEvery(1.33s, "GrassCut.mp3");
    field_.cutGrass->setOpacity(field_.cutGrass->opacity() + 2);
    if (rubAway(field_.grass, 2)) putCutterBack();
}

void GrassCutting::release() {
    inHand_->stopActions();
    grassParticle_->stop();
    targetArrow_->hide();
    FieldTool::release();
}

void GrassCutting::putCutterBack() {
    // Steps of 2 from 0 reach 254 after 127 calls and miss 255, so the end value is set outright.
    field_.cutGrass->setOpacity(255);
    // The squash ends at 0.5, the scale Field gave this sprite.
    field_.cutGrass->run(scaleTo(0.15s, {0.48, 0.52}), scaleTo(0.15s, {0.52, 0.48}), scaleTo(0.15s, 0.5));
    audio().stopAllEffects();
    frame_.celebrate(field_.cutGrass->position());
    letGo();
    restIcon(Inert);
    // Has to follow stopAllEffects(), which would cut it off.
    audio().playEffect("Panel Exit.mp3");
    inHand_->run(swingHome([this] { endFieldWork(); }));
}

void GrassCutting::endFieldWork() {
    panel_.tool(5).icon()->run(fadeTo(0.3s, 0));
    icon_->run(fadeTo(0.3s, 0), panel_.leave(), delay(0.5s), call(done_));
}

}  // namespace farm::level03
