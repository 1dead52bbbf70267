#pragma once

#include "levels/kit/tool_panel.h"
#include "levels/level03/field.h"

namespace farm::level03 {

/// What the six tools of the field have in common.
class FieldTool : public Tool {
protected:
    static constexpr float kScale = 0.7;

    /// The field must outlive it.
    FieldTool(ToolPanel& panel, const Field& field, const Look& look);

    void pickUp(Point finger) override;
    /// Flies home without a sound, and has its turn anew.
    void release() override;

    /// Whether the tool's working end is on `target`.
    bool touches(const Node* target) const { return frame_.hitPoint()->meets(target); }
    /// A hidden arrow over the field.
    Sprite* addPointer(Point at, int z) const;

    const Field& field_;
};

}  // namespace farm::level03
