#pragma once

#include <span>

#include "levels/kit/tool_panel.h"

namespace farm::level05 {

/// A watering can, under which plants grow from nothing.
class Watering final : public Tool {
public:
    struct Bed {
        Point canHome;
        float arrowHeight;  // above a plant's foot
        Point middle;
    };

    /// The plants come at full size, which is where they take water.
    Watering(ToolPanel& panel, const Bed& bed, std::span<Sprite* const> plants);

private:
    struct Plant {
        Sprite* sprite;  // ready until it is grown
        Rect reach;
        Sprite* arrow;
    };

    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    void water(const Plant& plant);
    void allGrown();

    Bed bed_;
    std::vector<Plant> plants_;
    size_t grown_ = 0;
};

}  // namespace farm::level05
