#pragma once

#include "levels/kit/movable.h"
#include "levels/level01/idle_horse.h"

namespace farm::level01 {

/// The child carries the bucket to the horse. When it has drunk, the stable pops itself.
class HorseWatering final : public Activity {
public:
    HorseWatering(LevelFrame& frame, IdleHorse& horse);

    /// The bucket is ready, and a hand shows its way.
    void start();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void DrinkAnimation();
    void emptyBucket();

    LevelFrame& frame_;
    IdleHorse& horse_;
    Movable bucket_;
    Sprite* water_;
    Sprite* bucketHintHand_;
};

}  // namespace farm::level01
