/*
 * Lets the child carry a bucket to the horse, plays the drinking, and then pops the scene. The
 * bucket can't be used until start() makes it Ready. Dropped short of the mouth, it flies home and
 * start() runs again, hint included; once it reaches the mouth, the rest runs on timed actions
 * without the child.
 */
#include "levels/level01/horse_watering.h"

#include "levels/kit/hints.h"
#include "levels/level01/scene_change.h"

namespace farm::level01 {
namespace {

constexpr Point kBucketHome{959, 250};
constexpr Point kUnderMouth{348, 163};
constexpr Rect kMouthZone{{307, 107}, {100, 100}};

}  // namespace

HorseWatering::HorseWatering(LevelFrame& frame, IdleHorse& horse) : frame_(frame), horse_(horse) {
    bucket_ = {frame, frame.game()->add<Sprite>("Horse_WaterBucker.png", kBucketHome, {.opacity = Inert}), 130};
    // The back and the water are children of the bucket, so they travel with it, and their
    // negative z puts them behind its front.
    bucket_->add<Sprite>("Horse_WaterBucker_Back.png", {139, 253}, {.z = -1});
    water_ = bucket_->add<Sprite>("Horse_Bucket_Water_1.png", {138, 250}, {.z = -1});
    bucketHintHand_ = addHintHand(frame.game());
}

void HorseWatering::start() {
    bucket_->setOpacity(Ready);
    demonstrate(bucketHintHand_, kBucketHome, kUnderMouth, 1.5s);
}

void HorseWatering::touchBegan(const Touch& touch) {
    if (bucket_.pickUp(touch)) stopAndHide(bucketHintHand_);
}

void HorseWatering::touchMoved(const Touch& touch) {
    if (!bucket_.follow(touch) || !bucket_->box().meets(kMouthZone)) return;
    bucket_.putDown();
    bucket_->setPosition(kUnderMouth);
    frame_.sparkle(kUnderMouth);
    // The seven-second timer could otherwise start a random movement in the middle of the
    // drinking.
    horse_.stopFidgeting();
    DrinkAnimation();
}

void HorseWatering::touchEnded(const Touch& /*touch*/) {
    if (bucket_.release(nullptr)) bucket_->run(bucket_.flyHome(), call([this] { start(); }));
}

void HorseWatering::DrinkAnimation() {
    horse_.body()->setZ(1);  // Its muzzle dips into the water, not behind the bucket.
    // The water is emptied from graze()'s callback, while the praise and the scene change run on
    // the bucket's own clock: praise at 6s, the change at 8s. If the length of the grazing
    // changes, these delays must follow.
    horse_.graze([this] { emptyBucket(); });
    // The horse's head is up again after six seconds.
    bucket_->run(delay(6s), call([this] { frame_.praise(); }), sound("LevelUpSFX.mp3"), delay(2s),
                 call([this] { changeSceneWhenFree(bucket_.source(), [] { scenes().pop(); }); }));
}

void HorseWatering::emptyBucket() {
    audio().loopEffect("DrinkWater.mp3");
    // Four pictures of 0.5s make 2s of drinking. The sound loops, so it has to be stopped here.
    water_->run(animate(series("Horse_Bucket_Water_%d.png", 1, 4), 0.5s), call([this] {
                    audio().stopAllEffects();
                    frame_.sparkle(kUnderMouth);
                }));
}

}  // namespace farm::level01
