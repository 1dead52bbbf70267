#pragma once

#include "levels/kit/arrow_tool.h"
#include "levels/kit/garden_tools.h"

namespace farm::level05 {

/// The seed bag tips over in the hand, and is shaken over the bed.
class Sowing final : public ArrowTool {
public:
    Sowing(ToolPanel& panel, Sprite* arrow);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;

    SeedBag bag_{inHand_};
    int shakes_ = 0;
};

}  // namespace farm::level05
