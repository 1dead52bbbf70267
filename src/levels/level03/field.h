#pragma once

#include <array>

#include "engine/widgets/progress_bar.h"
#include "levels/kit/activity.h"

namespace farm::level03 {

/// What lies on the field, for the tools to work on. The level layer owns the sprites.
struct Field {
    static constexpr int kRows = 4;
    template <class T>
    using PerRow = std::array<T*, kRows>;

    explicit Field(Layer* level);

    Sprite* grass;
    Sprite* cutGrass;
    std::array<Sprite*, 5> stones{};
    PerRow<ProgressBar> furrowBars{};
    PerRow<Sprite> heaps{};
    PerRow<Sprite> seeds{};
    PerRow<Sprite> plants{};
    /// Unseen, grown plants: where the water must go. Ready until their plant has grown.
    PerRow<Sprite> plantZones{};
    Sprite* dustbin;
};

}  // namespace farm::level03
