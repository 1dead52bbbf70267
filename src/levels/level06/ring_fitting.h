#pragma once

#include "levels/level06/choosing.h"

namespace farm::level06 {

/// The child chooses new rings, which fly onto the wheels. They are reward group 1.
class RingFitting final : public Choosing {
public:
    RingFitting(Workshop& workshop, RewardPopup& rewards);

private:
    void chosen(int number, const Touch& tap) override;
    void finished() override { workshop_.panel.nextTool(); }
    void ringArrived();

    ParticleSystem* ringParticle_;
};

}  // namespace farm::level06
