#pragma once

#include "levels/level03/repair_popup.h"

namespace farm::level03 {

/// Five parts go onto the water pipe. Two of them each stop a spray.
class PipeMending final : public RepairPopup {
public:
    PipeMending(LevelFrame& frame, std::function<void()> done);

    void PipePopupOpn() { openWithParts(); }

private:
    void fit(int part, Sprite* target) override;
    void leaving() override;

    Sprite* leak_;
    ParticleSystem* lowerSpray_;
    ParticleSystem* upperSpray_;
};

}  // namespace farm::level03
