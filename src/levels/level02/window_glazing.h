#pragma once

#include "levels/level02/movable.h"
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
    static constexpr int kPieces = 5;

    void fitPiece();
    void countPiece(Sprite* slot);
    void glue();
    void endGlazing();

    Sprite* crack_;
    std::array<Sprite*, kPieces> glassSlots_{};
    Sprite* hint_;
    std::array<Movable, kPieces> glassPieces_;
    Movable glue_;
    int chosenPiece_ = 0;
    int stepCounter_ = 0;
};

}  // namespace farm::level02
