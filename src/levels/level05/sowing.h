#pragma once

#include "levels/kit/arrow_tool.h"

namespace farm::level05 {

/// The seed bag tips over in the hand, and is shaken over the bed.
class Sowing final : public ArrowTool {
public:
    Sowing(ToolPanel& panel, Sprite* arrow);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;

    ParticleSystem* seeds_;
    int shakes_ = 0;
};

}  // namespace farm::level05
