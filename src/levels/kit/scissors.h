#pragma once

#include <span>

#include "levels/kit/tool_panel.h"

namespace farm {

/// Carried to the arrow over a clump of leaves, they snip there by themselves for two seconds and go home again.
/// A level says what falls. Clumps are counted from 0.
class Scissors : public Tool {
protected:
    Scissors(ToolPanel& panel, Point home, std::span<const Point> clumps);

    /// As many new clumps to cut as there were at first.
    void moveOnTo(std::span<const Point> clumps);

    virtual void cutThrough(size_t clump) = 0;
    /// The scissors are home after the last clump, and their icon is spent.
    virtual void allCut() = 0;

private:
    struct Clump {
        Sprite* arrow;
        bool cut = false;
    };

    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    void snip(size_t clump);
    void endCut(size_t clump);
    void arriveHome();
    void hideArrows();

    std::vector<Clump> clumps_;
    ParticleSystem* clippings_;
};

}  // namespace farm
