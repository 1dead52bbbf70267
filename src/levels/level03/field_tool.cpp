/*
 * Extends Tool for work on the field: pickUp() resets the shared hit point's scale to 1 before the
 * base class takes over, and release() calls the panel's ToolEffect() through a half-second hold.
 */
#include "levels/level03/field_tool.h"

#include "levels/kit/hints.h"

namespace farm::level03 {

FieldTool::FieldTool(ToolPanel& panel, const Field& field, const Look& look) : Tool(panel, look), field_(field) {
    inHand_->setScale(kScale);
}

void FieldTool::pickUp(Point finger) {
    settle(icon_);
    frame_.hitPoint()->setScale(1);
    Tool::pickUp(finger);
}

void FieldTool::release() {
    Tool::release();
    frame_.hold(0.5s, [this] { panel_.ToolEffect(); });
}

Sprite* FieldTool::addPointer(Point at, int z) const { return addArrow(frame_.level(), at, 0.6F, 0.7F, z); }

}  // namespace farm::level03
