#pragma once

#include "levels/kit/tool_panel.h"
#include "levels/level04/garden.h"

namespace farm::level04 {

/// The mangoes go from their nets into the basket. When it is full it leaves, and the level ends.
class MangoPicking final : public FruitPicking {
public:
    MangoPicking(ToolPanel& panel, Sprite* arrow, const Garden& garden);

    void bringInBasket();

private:
    void gathered() override;
    void hangsAgain(int fruit) override { garden_.nets[fruit]->run(dangle()); }
    void endLevel();

    ToolPanel& panel_;
    const Garden& garden_;
};

}  // namespace farm::level04
