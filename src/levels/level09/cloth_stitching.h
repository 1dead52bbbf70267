#pragma once

#include "levels/kit/movable.h"
#include "levels/kit/task_popup.h"
#include "levels/level09/stored_tool.h"

namespace farm::level09 {

/// A popup in which the child leads a needle from marker to marker, until five stitches have closed the tear.
class ClothStitching final : public TaskPopup {
public:
    /// `crack` is the tear in the scene. `done` runs when the popup has gone.
    ClothStitching(LevelFrame& frame, Sprite* crack, std::function<void()> done);

    void ClothPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    Sprite* marker() const { return markers_[stitch_ - 1]; }
    void sew();
    void leave();

    Sprite* crack_;
    std::function<void()> done_;
    Sprite* cloth_;
    std::vector<Sprite*> markers_;
    Movable needle_;  // its tip is busy for a moment after each stitch
    int stitch_ = 1;  // the next to be sewn
};

/// The needle on the panel, which opens the popup when it is brought to the tear.
class Needle final : public StoredTool {
public:
    Needle(ToolPanel& panel, ClothStitching& popup);

private:
    void pickUp(Point finger) override;
    void arrive() override;

    ClothStitching& popup_;
};

}  // namespace farm::level09
