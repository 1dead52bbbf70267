#pragma once

#include "levels/level03/field_tool.h"

namespace farm::level03 {

/// Tool 5. Each plant grows for as long as the can moves over it.
class Watering final : public FieldTool {
public:
    Watering(ToolPanel& panel, const Field& field);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    void water(int row);
    void putCanBack();

    int stepCounter_ = 0;
};

}  // namespace farm::level03
