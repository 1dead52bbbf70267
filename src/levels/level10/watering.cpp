/*
 * Lets the child drag a bucket to the horse and ends the level after the drink. start() makes the
 * bucket ready, touchBegan() picks it up, and touchMoved() carries it until it meets the mouth,
 * which leads through a timed drink to endDrink(). Letting go sooner sends it home.
 */
#include "levels/level10/watering.h"

#include "levels/kit/hints.h"

namespace farm::level10 {
namespace {

constexpr Point kBucketHome{559, 96};
constexpr const char* kBucketAtRest = "V10_ThumbWaterBucket.png";

}  // namespace

Watering::Watering(LevelFrame& frame, HungryHorse& horse)
    : frame_(frame),
      horse_(horse),
      bucket_(frame.game()->add<Sprite>(kBucketAtRest, kBucketHome, {.z = 10, .opacity = Inert})),
      hintHand_(addHintHand(frame.game(), {}, 0.8F)) {}

void Watering::start() {
    bucket_->setOpacity(Ready);
    demonstrate(hintHand_, {568, 87}, {646, 312}, 1.5s);
}

void Watering::touchBegan(const Touch& touch) {
    if (!takes(bucket_, touch)) return;
    tapSound();
    stopAndHide(hintHand_);
    held_ = true;
    bucket_->setPicture("V10_UseWaterBucket.png");
}

void Watering::touchMoved(const Touch& touch) {
    if (!held_) return;
    const Point finger = noLowerThan(80, frame_.game()->toLocal(touch));
    bucket_->setPosition(finger);
    // The mouth is tested against the hit point's box, not the bucket's, so the hit point must
    // follow the finger first.
    frame_.hitPoint()->setPosition(finger);
    if (!frame_.hitPoint()->box().meets(HungryHorse::kMouth)) return;

    // With held_ cleared, later moves and the release of this finger return early, so the drink
    // starts only once.
    held_ = false;
    bucket_->setOpacity(Inert);
    bucket_->setPosition({637, 195});
    horse_.DrinkAnimation();
    frame_.hold(4.5s, [this] { endDrink(); });
}

void Watering::touchEnded(const Touch& /*touch*/) {
    if (!held_) return;
    held_ = false;
    frame_.hold(0.6s);
    audio().playEffect("Panel Exit.mp3");
    bucket_->run(goHome());
}

void Watering::endDrink() {
    audio().stopAllEffects();
    frame_.celebrate(bucket_->position());
    bucket_->run(goHome(), call([this] { frame_.endLevel(); }));
}

Action Watering::goHome() {
    return sequence(moveTo(0.5s, kBucketHome), call([this] { bucket_->setPicture(kBucketAtRest); }));
}

}  // namespace farm::level10
