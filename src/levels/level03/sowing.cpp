#include "levels/level03/sowing.h"

#include <algorithm>

namespace farm::level03 {
namespace {

constexpr Tool::Look kSeedBag{"V3_Pnl_Tool_4.png", "V3_Use_Tool_4.png", {119, 180}, 76, {-50, -100}};

}  // namespace

Sowing::Sowing(ToolPanel& panel, const Field& field)
    : FieldTool(panel, field, kSeedBag),
      seedParticle_(addStoppedParticles(inHand_, "SeedParticle.plist", {77, 109}, 30)) {}

void Sowing::pickUp(Point finger) {
    FieldTool::pickUp(finger);
    audio().loopEffect("pouring_salt.mp3");
    frame_.hitPoint()->setScale(2);
    inHand_->run(backOut(rotateBy(0.3s, -110)), call([this] { seedParticle_->restart(); }));
}

void Sowing::work(Point /*finger*/) {
    for (Sprite* seed : field_.seeds) {
        if (seed->visible() || !touches(seed)) continue;
        seed->show();
        seed->run(jumpBy(0.3s, {}, 20));
    }
    if (!std::ranges::all_of(field_.seeds, &Node::visible)) return;

    audio().stopAllEffects();
    frame_.sparkle(edge(446, 166));
    frame_.praise();
    frame_.hold(1.2s);
    finish();
}

void Sowing::release() {
    audio().stopAllEffects();
    inHand_->stopActions();  // A bag that is still tipping must not start to pour on its way home.
    seedParticle_->stop();
    inHand_->run(rotateTo(0.5s, 0));
    FieldTool::release();
}

}  // namespace farm::level03
