#pragma once

#include "engine/scene/progress_bar.h"
#include "levels/level08/pond_tool.h"

namespace farm::level08 {

/// The child sets the pump down by the leaking tank, and draws the oil off the water with two taps on its handle.
class OilPumping final : public PondTool, public Activity {
public:
    OilPumping(ToolPanel& panel, Pond& pond);

    void touchBegan(const Touch& touch) override;

private:
    void pickUp(Point finger) override;
    void workAtTip() override;
    void release() override;
    void endStroke();

    Sprite* slick_;
    Sprite* stream_;
    Sprite* handle_;
    Sprite* pump_;
    ProgressBar* gauge_;
    Sprite* handleHint_;
    int strokes_ = 0;
};

}  // namespace farm::level08
