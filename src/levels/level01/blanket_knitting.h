/*
 * Ties the knitting popup to the horse: the wool's number picks the picture of the cloth, and
 * finishing dresses the horse.
 */
#pragma once

#include "levels/kit/knitting_popup.h"
#include "levels/level01/idle_horse.h"

namespace farm::level01 {

/// The child knits a blanket, which then drops onto the horse.
class BlanketKnitting final : public KnittingPopup {
public:
    BlanketKnitting(LevelFrame& frame, RewardPopup& rewards, IdleHorse& horse, std::function<void()> done)
        : KnittingPopup(frame, "Horse_Cloth_1.png", rewards, 1), horse_(horse), done_(std::move(done)) {}

private:
    void woolChosen(int wool) override { cloth()->setPicture(numbered("Horse_Cloth_%d.png", wool)); }
    // `done_` is the tail of the sequence given to the horse, so it runs 0.5 s after the sparkle,
    // not as soon as the knitting ends.
    void finished() override {
        horse_.putOnCloth(sequence(sound("LevelUpSFX.mp3"), call([this] {
                                       frame_.sparkle({601, 365});
                                   }),
                                   delay(0.5s), call(done_)));
    }

    IdleHorse& horse_;
    std::function<void()> done_;
};

}  // namespace farm::level01
