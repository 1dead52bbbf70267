#pragma once

#include "levels/kit/task_popup.h"

namespace farm::level09 {

/// A popup in which the child rebuilds the fruit board from five pieces, in any order.
class BoardPuzzle final : public TaskPopup {
public:
    /// `fruitBoard` is the broken one in the scene. `done` runs when the popup has gone.
    BoardPuzzle(LevelFrame& frame, Sprite* fruitBoard, std::function<void()> done);

    void BoardPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void offerPieces();
    void fitted(Sprite* part);
    void leaving() override;

    Sprite* fruitBoard_;
    std::function<void()> done_;
    std::vector<Sprite*> places_, pieces_;
    Sprite* pieceHint_;
    Sprite* hitPoint_;
    std::optional<size_t> boardPiece_;  // the one in hand
};

}  // namespace farm::level09
