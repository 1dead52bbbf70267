#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// What a .plist file says of a particle system; assets/README.md explains the keys.
struct ParticleDescription {
    /// A file that is missing or damaged is reported, and describes a system that emits nothing.
    static ParticleDescription load(std::string_view file);

    std::string picture;
    float burst = 0, rate = 0, duration = std::numeric_limits<float>::infinity();
    float areaWidth = 0, areaHeight = 0;
    float life = 0, lifeSpread = 0;
    float angle = 0, angleSpread = 0;
    float speed = 0, speedSpread = 0;
    float gravityX = 0, gravityY = 0, drag = 0;
    float size = 0, sizeSpread = 0, endScale = 1;
    float rotationSpread = 0, spin = 0, spinSpread = 0;
    float opacity = 1, fadeIn = 0, fadeOut = 0;
    bool alongFlight = false, additive = false;
    std::vector<Color> colors;
};

}  // namespace engine
