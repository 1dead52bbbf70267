#pragma once

#include <span>

#include "levels/kit/movable.h"

namespace farm {

/// The part of a popup in which nails are taken from a bowl and set upright, one after the other.
class NailBowl final : public Activity {
public:
    struct Look {
        std::string_view nail;  // in hand
        Point from;             // a screen to the left of this the bowl waits
        float lowestY;
    };

    /// Each of `spots`, which are hidden siblings, blinks while its nail is in hand and then is that nail.
    /// `done` runs when the empty bowl has left.
    NailBowl(LevelFrame& frame, const Look& look, std::span<Sprite* const> spots, std::function<void()> done);

    /// The bowl slides in.
    void offer();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    LevelFrame& frame_;
    std::vector<Sprite*> spots_;
    std::function<void()> done_;
    Sprite* nailBowl_;
    std::vector<Sprite*> bowlNails_;
    Movable movingNail_;
    size_t nailIndex_ = 0;  // of the next to be set
};

}  // namespace farm
