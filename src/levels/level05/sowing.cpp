#include "levels/level05/sowing.h"

namespace farm::level05 {
namespace {

constexpr Tool::Look kSeedBag{.icon = "V3_Pnl_Tool_4.png",
                              .inHand = "V3_Use_Tool_4.png",
                              .home = {116, 187},
                              .lowestY = 76,
                              .hitOffset = {-50, -100}};
constexpr Rect kSeedField{{281, 158}, {350, 115}};
constexpr int kShakesNeeded = 70;

}  // namespace

Sowing::Sowing(ToolPanel& panel, Sprite* arrow)
    : ArrowTool(panel, kSeedBag, arrow, {456, 251}),
      seeds_(addStoppedParticles(inHand_, "SeedParticle.plist", {77, 109}, 30)) {}

void Sowing::pickUp(Point finger) {
    ArrowTool::pickUp(finger);
    audio().loopEffect("pouring_salt.mp3");
    frame_.hitPoint()->setScale(2);  // For the rest of the level.
    inHand_->run(backOut(rotateBy(0.3s, -110)), call([this] { seeds_->restart(); }));
}

void Sowing::work(Point /*finger*/) {
    if (!frame_.hitPoint()->box().meets(kSeedField)) return;
    arrow_->hide();
    if (++shakes_ < kShakesNeeded) return;
    audio().stopAllEffects();
    frame_.sparkle({444, 205});
    frame_.praise();
    frame_.hold(1.2s);
    finish();
}

void Sowing::release() {
    audio().stopAllEffects();
    inHand_->stopActions();  // After a mere tap it is still tipping, and would begin to pour on its way home.
    seeds_->stop();
    inHand_->run(rotateTo(0.5s, 0));
    ArrowTool::release();
}

}  // namespace farm::level05
