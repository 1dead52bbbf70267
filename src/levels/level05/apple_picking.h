#pragma once

#include "levels/kit/arrow_tool.h"
#include "levels/kit/fruit_picking.h"

namespace farm::level05 {

/// The apples go from the tree into the basket, once that has been set down.
class ApplePicking final : public FruitPicking {
public:
    ApplePicking(ToolPanel& panel, Sprite* arrow);

    void setBasketDown();

private:
    void gathered() override;

    ToolPanel& panel_;
};

/// The basket on its way from the panel to the apple tree. Its turn lasts until the last apple is in it.
class BasketCarrying final : public ArrowTool {
public:
    BasketCarrying(ToolPanel& panel, Sprite* arrow, ApplePicking& apples);

private:
    void work(Point finger) override;
    void release() override;

    ApplePicking& apples_;
};

}  // namespace farm::level05
