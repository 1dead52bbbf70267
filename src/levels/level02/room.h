#pragma once

#include <array>

#include "levels/kit/camera.h"
#include "levels/kit/level_frame.h"

namespace farm::level02 {

/// The bedroom on the game layer, seen at half its size, and the things in it that the tasks change.
/// The scene owns them.
struct Room {
    explicit Room(LevelFrame& frame);

    Camera camera;
    Sprite* fireGlow;
    Sprite* flames;
    Sprite* sofa;
    Sprite* floorCrack;
    Sprite* whiteFrame;
    Sprite* glassCrack;
    Sprite* tableDrawer;
    std::array<Sprite*, 2> webs{};
    std::array<Sprite*, 3> spiders{};
};

}  // namespace farm::level02
