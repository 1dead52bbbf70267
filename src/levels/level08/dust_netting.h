#pragma once

#include "levels/level08/pond_tool.h"

namespace farm::level08 {

/// The child scoops four clumps of muck off the water.
class DustNetting final : public PondTool {
public:
    DustNetting(ToolPanel& panel, Pond& pond);

private:
    void pickUp(Point finger) override;
    void workAtTip() override;
    void release() override;

    // The same clumps, afloat and in the net.
    std::vector<Sprite*> clumps_, loads_;
};

}  // namespace farm::level08
