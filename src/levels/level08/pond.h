#pragma once

#include "levels/kit/camera.h"
#include "levels/kit/level_frame.h"
#include "levels/level08/shoal.h"

namespace farm::level08 {

/// The pond from the side with all that lives in it, and what its steps share. The game layer owns the nodes.
class Pond {
public:
    /// Empty nodes in the game layer's space, back to front, to which each step adds its own things.
    struct Depths {
        Node *oil, *litter, *pipe, *dust, *net, *boats;
    };

    explicit Pond(LevelFrame& frame);

    const Depths& depths() const { return depths_; }
    Shoal& shoal() { return *shoal_; }
    Camera& camera() { return camera_; }
    /// Marks where the tool in hand is to go.
    Sprite* dropArrow() const { return dropArrow_; }
    void pointAt(Point spot);

private:
    Camera camera_;
    Depths depths_{};
    std::optional<Shoal> shoal_;
    Sprite* dropArrow_;
};

}  // namespace farm::level08
