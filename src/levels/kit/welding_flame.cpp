/*
 * Hangs fire, sparks and smoke on a welder; sparks and smoke start and stop as a pair, so the
 * state of the sparks speaks for both.
 */
#include "levels/kit/welding_flame.h"

namespace farm {
namespace {

constexpr Point kTip{-60, 165};

}  // namespace

WeldingFlame::WeldingFlame(Node* welder)
    : fire_(welder->add<Sprite>("Welding_Fire_1.png", {-35, 155}, {.z = 10, .globalZ = 2})),
      sparks_(addStoppedParticles(welder, "ValdingPartical.plist", kTip, -1)),
      smoke_(addStoppedParticles(welder, "ValdingParticalSmok.plist", kTip, -1)) {
    fire_->run(loopFrames(series("Welding_Fire_%d.png", 1, 2), 0.1s));
    sparks_->setScale(0.6F * kScale1024);
    sparks_->setGlobalZ(2);
    smoke_->setGlobalZ(2);
}

void WeldingFlame::start() {
    // `weld` comes here on every move of the finger, and without this check each move would begin
    // the effect anew.
    if (sparks_->emitting()) return;
    sparks_->restart();
    smoke_->restart();
}

void WeldingFlame::stop() {
    sparks_->stop();
    smoke_->stop();
}

void WeldingFlame::finish() {
    fire_->stopActions();
    stop();
}

bool WeldingFlame::weld(Node* crack) {
    start();
    return rubAway(crack, 3);
}

}  // namespace farm
