#pragma once

#include "levels/level03/fence_mending.h"
#include "levels/level03/pipe_mending.h"
#include "levels/level03/wall_mending.h"

namespace farm::level03 {

/// The three broken things around the field. A tap opens each one's popup, in any order; the last ends the level.
class Repairs final : public Activity {
public:
    explicit Repairs(LevelFrame& frame);

    void start();
    void touchBegan(const Touch& touch) override;

private:
    void countRepair();

    LevelFrame& frame_;
    FenceMending fence_;
    PipeMending pipe_;
    WallMending wall_;
    int stillBroken_ = 3;
};

}  // namespace farm::level03
