#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/tool_panel.h"
#include "levels/level06/tractor.h"

namespace farm::level06 {

/// What the steps share: the tractor, the side panel and the hints. The level owns it; it outlives the steps.
struct Workshop {
    explicit Workshop(LevelFrame& levelFrame);

    void showTapHintAt(Point at) const;
    /// Whether the hit point has come to the arrow, which then hides.
    bool reachArrow() const;

    LevelFrame& frame;
    Tractor tractor;
    ToolPanel panel;
    HintRings hintRings;
    Sprite* const arrow;
    Sprite* const tapHint;
};

/// A tool whose hints go when it is released.
class WorkshopTool : public Tool {
protected:
    WorkshopTool(Workshop& workshop, const Look& look)
        : Tool(workshop.panel, look), workshop_(workshop), tractor_(workshop.tractor) {}

    void release() override;

    Workshop& workshop_;
    Tractor& tractor_;
};

}  // namespace farm::level06
