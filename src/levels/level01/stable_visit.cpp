#include "levels/level01/stable_visit.h"

#include <algorithm>

#include "levels/kit/hints.h"
#include "levels/level01/horse_clean_view.h"
#include "levels/level01/scene_change.h"

namespace farm::level01 {
namespace {

// In the yard's units.
constexpr Point kHandFromHorse{-82, -66};
constexpr Point kSparkleFromHorse{62, 2};

}  // namespace

StableVisit::StableVisit(LevelFrame& frame, IdleHorse& horse, std::function<void()> done)
    : frame_(frame),
      horse_(horse),
      done_(std::move(done)),
      hintHand_(addTapHint(frame.level(), beside(*horse.body(), kHandFromHorse, *frame.level()))) {
    horse.body()->setOpacity(Inert);
}

void StableVisit::start() {
    hintHand_->show();
    horse_.body()->setOpacity(Ready);
}

// Neck, legs and tail count as well: the trunk is small from afar, and the hand points at the neck.
bool StableVisit::isOnHorse(const Touch& touch) const {
    const auto isTouched = [&](const auto& part) { return part->contains(touch); };
    return isTouched(horse_.body()) || std::ranges::any_of(horse_.body()->children(), isTouched);
}

void StableVisit::touchBegan(const Touch& touch) {
    if (horse_.body()->opacity() != Ready || !isOnHorse(touch)) return;
    hintHand_->hide();
    tapSound();
    horse_.body()->setOpacity(Inert);
    frame_.hold(0.5s, [this] { changeSceneWhenFree(frame_.busyLock(), [this] { enterStable(); }); });
}

void StableVisit::enterStable() {
    scenes().push(HorseCleanView1::createScene());
    // The yard's time stands still while it is covered, so this runs out after the stable has popped.
    frame_.hold(0.1s, [this] { comeBack(); });
}

void StableVisit::comeBack() {
    horse_.shoe()->show();
    horse_.putOnCloth(call([this] {
        frame_.celebrate(*horse_.body(), kSparkleFromHorse);
        done_();
    }));
}

}  // namespace farm::level01
