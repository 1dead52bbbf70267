#pragma once

#include "levels/kit/brush.h"
#include "levels/kit/movable.h"
#include "levels/level06/choosing.h"

namespace farm::level06 {

/// The child chooses a colour and sprays it on, which really rubs away the snapshot that hides it. The colours are
/// reward group 2.
class Spraying final : public Choosing {
public:
    Spraying(Workshop& workshop, RewardPopup& rewards);

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void chosen(int number, const Touch& tap) override;
    void donePressed() override;
    void finished() override;
    void startSpraying();
    /// Returns whether the bottle was in hand.
    bool releaseBottle();

    Movable bottle_;
    Sprite* colourNozzle_;
    std::array<ParticleSystem*, 8> colourParticles_{};
    Brush brush_ = Brush::erasing(1, {65, 100});
    int colourNumber_ = 1;
};

}  // namespace farm::level06
