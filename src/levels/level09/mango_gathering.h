#pragma once

#include "levels/kit/level_frame.h"
#include "levels/level09/stall.h"

namespace farm::level09 {

/// The fallen mangoes are carried back onto the stall, where any of them fills any gap.
class MangoGathering final : public Activity {
public:
    MangoGathering(LevelFrame& frame, const Stall& stall, std::function<void()> done);

    void start();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    LevelFrame& frame_;
    const Stall& stall_;
    std::function<void()> done_;
    Sprite* hintHand_;
    Sprite* heldMango_ = nullptr;
    Point startPoint_;
};

}  // namespace farm::level09
