#pragma once

#include "levels/kit/jigsaw.h"
#include "levels/kit/task_popup.h"

namespace farm::level09 {

/// A popup in which the child rebuilds the fruit board from five pieces, in any order.
class BoardPuzzle final : public TaskPopup {
public:
    /// `fruitBoard` is the broken one in the scene. `done` runs when the popup has gone.
    BoardPuzzle(LevelFrame& frame, Sprite* fruitBoard, std::function<void()> done);

    void BoardPopupOpn();

private:
    void fit(Sprite* part);
    void leaving() override;

    Sprite* fruitBoard_;
    std::function<void()> done_;
    Jigsaw jigsaw_{frame_, layer_, {.lowestY = 75, .heldZ = 10, .droppedZ = 1}, [this](int /*piece*/, Sprite* part) {
                       fit(part);
                   }};
};

}  // namespace farm::level09
