#pragma once

#include "engine/scene/node.h"
#include "shared/globals.h"

// The scenery that the main menu and the outdoor levels have in common.
namespace farm {

struct Sky {
    Point at;
    float cloudScale;
    float cloudStartX;
    int lowestCloud, highestCloud;
    /// How many times as wide as its picture the sky is drawn.
    float stretch = 6;
};

constexpr Sky kSkyOverOneScreen{{568, 320}, 0.3, 1300, 550, 706};
/// Wide enough for the widest window on a yard seen at half size.
constexpr Sky kSkyOverFourTiles{{1200, 400}, 1, 3000, 250, 500, 6.2};

/// Adds the sky and its five drifting clouds.
void addSky(Node* parent, const Sky& sky);

/// `frames` are the numbers of its first and last picture, which decide the way it turns.
void addWindmill(Node* parent, Point at, float scale = 0.8F, std::pair<int, int> frames = {4, 1});

}  // namespace farm
