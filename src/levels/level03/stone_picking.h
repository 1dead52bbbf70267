#pragma once

#include "levels/level03/field_tool.h"

namespace farm::level03 {

/// Tool 1. The picker scoops up a stone and waits; taken a second time, it is carried to the dustbin. Five times.
/// The panel hands it the first of these drags, and it hears the second by itself.
class StonePicking final : public FieldTool, public Activity {
public:
    StonePicking(ToolPanel& panel, const Field& field);

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void work(Point finger) override;
    void scoopUp(Sprite* stone);
    void emptyIntoBin();
    void countStone();

    Sprite* pickedStone_;
    Sprite* binStone_;
    Sprite* targetArrow_;
    bool carrying_ = false;
    Point savedPosition_;
    size_t stepCounter_ = 0;
};

}  // namespace farm::level03
