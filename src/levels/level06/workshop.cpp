/*
 * Sets up what the steps share and clears the rings and the arrow when a tool is released. The
 * frame is declared first in the struct because the other members are built from it.
 */
#include "levels/level06/workshop.h"

namespace farm::level06 {

Workshop::Workshop(LevelFrame& levelFrame)
    : frame(levelFrame),
      tractor(frame.level()),
      panel(frame, ToolPanel::Mount::GameLayer, {{3, 0.3s}, {5, 0.5s}, {7, 0s}}),
      hintRings(frame.game(), {.z = 20, .scale = 0.5, .globalZ = 1}),
      arrow(addArrow(frame.game(), {1019, 216})),
      tapHint(addTapHint(frame.game())) {
    // The tractor's layer is over theirs.
    panel.hands()->setGlobalZ(2);
    arrow->setGlobalZ(2);
    tapHint->setGlobalZ(3);
}

void Workshop::showTapHintAt(Point at) const {
    tapHint->setPosition(at);
    tapHint->show();
}

bool Workshop::reachArrow() const {
    // A miss changes nothing; a hit hides the arrow here, so the caller needn't.
    if (!frame.hitPoint()->meets(arrow)) return false;
    arrow->hide();
    return true;
}

void WorkshopTool::release() {
    workshop_.hintRings.hideAll();
    workshop_.arrow->hide();
    Tool::release();
}

}  // namespace farm::level06
