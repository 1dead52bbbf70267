#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/level_frame.h"

namespace farm::level01 {

/// The child scoops six poops onto a dustpan, one at a time, and tips each into the bin.
class DungClearing final : public Activity {
public:
    /// Points are in the space of `ground`, which the level's hit point, sparkle and rings must share.
    struct Layout {
        Node* ground;
        std::array<Point, 6> poops;
        Point bin, pan;
        float lowestY;
        // From the bin, so that they stay on it.
        Point tipping;  // where the pan is emptied
        Point arrow;
        float arrowScale;
    };

    /// `done` runs when bin and pan have left.
    DungClearing(LevelFrame& frame, const Layout& layout, HintRings& hintRings, std::function<void()> done);

    void start();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    bool loaded() const { return panPoop_->visible(); }
    void letGo();
    void offerPan();
    void scoop(Sprite* poop);
    void dump();
    void countPoop();

    LevelFrame& frame_;
    Layout layout_;
    HintRings& hintRings_;
    std::function<void()> done_;
    Sprite* dustbin_;
    Sprite* binPoop_;
    std::vector<Sprite*> poops_;
    Sprite* dustpan_;
    Sprite* panPoop_;
    Sprite* targetArrow_;
    int poopCount_ = 0;
    bool held_ = false;
};

}  // namespace farm::level01
