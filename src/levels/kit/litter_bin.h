#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/level_frame.h"

namespace farm {

/// A dustbin that drives in, is filled by hand with the litter that rings spin around, and drives off again.
class LitterBin final : public Activity {
public:
    struct Look {
        int z;
        float contentScale;
        float lowestY;  // of the finger that carries a piece
        float lift;     // of the piece above the finger
    };

    /// The rings must outlive it.
    LitterBin(LevelFrame& frame, HintRings& rings, const Look& look);

    /// A piece that is let go lies down again at z-order `droppedZ`. `cleared` runs when the full bin has left.
    void collect(std::vector<Sprite*> litter, int droppedZ, std::function<void()> cleared);

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void offerLitter();
    void emptyHand();
    void landed();

    LevelFrame& frame_;
    HintRings& rings_;
    Look look_;
    Sprite* bin_;
    Sprite* arrow_;
    std::vector<Sprite*> litter_;
    int droppedZ_ = 0;
    std::function<void()> cleared_;
    size_t inBin_ = 0;
    Sprite* held_ = nullptr;
    Point takenFrom_;
};

}  // namespace farm
