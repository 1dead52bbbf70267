#pragma once

#include "levels/kit/garden_tools.h"
#include "levels/level03/field_tool.h"

namespace farm::level03 {

/// Tool 4. The bag tips over in the hand, and leaves a seed in each row that it passes over.
class Sowing final : public FieldTool {
public:
    Sowing(ToolPanel& panel, const Field& field);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;

    SeedBag bag_{inHand_};
};

}  // namespace farm::level03
