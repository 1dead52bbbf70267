#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/level_frame.h"

namespace farm::level02 {

/// The child carries nine pieces of litter to the arrow over the dustbin.
class DustClearing final : public Activity {
public:
    /// `done` runs when the full bin has left.
    DustClearing(LevelFrame& frame, HintRings& rings, std::function<void()> done);

    void start();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    static constexpr int kPieces = 9;

    void ringWhatIsLeft();
    void countLanding();

    LevelFrame& frame_;
    HintRings& hintRings_;
    std::function<void()> done_;
    std::array<Sprite*, kPieces> dustPieces_{};
    std::array<Sprite*, kPieces> binDust_{};
    Sprite* dustbin_;
    Sprite* targetArrow_;
    std::optional<int> heldDustIndex_;
    int stepCounter_ = 0;
};

}  // namespace farm::level02
