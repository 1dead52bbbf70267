#pragma once

#include "levels/level03/plastering.h"
#include "levels/level03/repair_popup.h"

namespace farm::level03 {

/// Four bricks go into the hole in the wall, which is then plastered.
class WallMending final : public RepairPopup {
public:
    WallMending(LevelFrame& frame, std::function<void()> done);

    void WallPopupOpn() { openWithParts(); }

private:
    Wall addWall();
    void fit(int part, Sprite* target) override;
    void finish();

    Plastering plastering_;
};

}  // namespace farm::level03
