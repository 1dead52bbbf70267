#pragma once

#include "levels/kit/jigsaw.h"
#include "levels/level02/tool_task.h"

namespace farm::level02 {

/// The child fits five pieces of glass into the pane, and glues them until the cracks have faded.
class WindowGlazing final : public ToolTask {
public:
    WindowGlazing(Room& room, ToolPanel& tools);

    void WindowPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void fitPiece(Sprite* slot);
    void glue();
    void endGlazing();

    Sprite* crack_;
    std::vector<Sprite*> glassSlots_;
    Jigsaw glassPieces_{
        frame_, layer_, {.lowestY = 55, .heldZ = 0, .droppedZ = 0}, [this](int /*piece*/, Sprite* slot) {
            fitPiece(slot);
        }};
    Movable glue_;
};

}  // namespace farm::level02
