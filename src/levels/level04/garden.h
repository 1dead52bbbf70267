#pragma once

#include "levels/kit/fruit_picking.h"

namespace farm::level04 {

/// What stands in the garden and is worked on by more than one step. The scene owns the nodes.
struct Garden {
    /// Adds everything from the sky to the felled tree.
    explicit Garden(LevelFrame& frame);

    FruitPicking::Fruits fruits{};
    FruitPicking::Fruits nets{};
    std::array<Sprite*, 2> truck{};
    std::array<Sprite*, 4> stones{};
    std::array<Sprite*, 2> logs{};

    static constexpr Point kTruckStop{1038, 205};
};

}  // namespace farm::level04
