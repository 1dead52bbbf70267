#pragma once

#include <array>

#include "engine/widgets/progress_bar.h"
#include "levels/kit/activity.h"

namespace farm::level03 {

/// The game layer shows the whole farm at this scale, moved by this much from where the design centres it.
constexpr float kFarmScale = 0.51F;
constexpr Point kFarmShift{-350, 223};

/// A point of the level layer as written for 1136 x 640, for what lies on the field: the field is part of the farm,
/// which stays centred in the window, so it takes the farm's offset and not the window's edges.
inline Point onField(Point design) { return design + centredOrigin(); }
inline Point onField(float x, float y) { return onField({x, y}); }

/// For `beside`: how far a point of the level layer, as written for 1136 x 640, lies from a point of the farm, in the
/// farm's own units.
constexpr Point farmOffset(Point ofFarm, Point design) {
    const Point ofFarmOnLevel = kMiddle + kFarmShift + (ofFarm - kMiddle) * kFarmScale;
    return (design - ofFarmOnLevel) * (1 / kFarmScale);
}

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
