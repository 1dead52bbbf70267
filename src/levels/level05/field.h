#pragma once

#include <array>

#include "levels/kit/activity.h"

namespace farm::level05 {

/// The grass and the fenced bed, as they overlap. The scene owns the nodes.
struct Field {
    explicit Field(Layer* game);

    std::array<Sprite*, 2> grass{};
    std::array<Sprite*, 2> rolls{};  // what becomes of each patch of grass; hidden at first, like their shadow
    Sprite* rollShadow;
    std::array<Sprite*, 6> plants{};
    std::array<Sprite*, 3> tomatoPlants{};
};

}  // namespace farm::level05
