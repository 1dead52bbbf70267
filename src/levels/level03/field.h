#pragma once

#include <array>

#include "engine/scene/progress_bar.h"
#include "levels/kit/activity.h"

namespace farm::level03 {

/// The game layer shows the whole farm at this scale, moved by this much from where the design centres it.
constexpr float kFarmScale = 0.51F;
constexpr Point kFarmShift{-350, 223};

/// What lies on the field, for the tools to work on. The level layer owns the sprites, and places them in the scene:
/// the field is part of the farm, which is centred in the window.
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
