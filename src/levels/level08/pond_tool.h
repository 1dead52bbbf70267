#pragma once

#include <span>

#include "levels/kit/tool_panel.h"
#include "levels/level08/pond.h"

namespace farm::level08 {

/// A tool that is held in the level's space and works in the pond's, however far that is zoomed.
class PondTool : public Tool {
protected:
    /// The look's `hitOffset` is in the pond's units.
    PondTool(ToolPanel& panel, Pond& pond, const Look& look)
        : Tool(panel, look), pond_(pond), tipOffset_(look.hitOffset) {}

    void pickUp(Point finger) override;
    void drag(Point finger) final;
    /// Runs for every move of the finger while the tool is held.
    virtual void workAtTip() = 0;
    /// Once home, the tool is offered anew: the first of a page flies in again.
    void release() override;

    bool reaches(const Node* target) const { return frame_.hitPoint()->meets(target); }
    /// The index of the first target in sight that the tip is on.
    std::optional<size_t> firstReached(std::span<Sprite* const> targets) const;
    /// The step's end: all falls silent, the child is praised, and the tool swings back and flies home.
    void finishWithPraise();
    /// The icon shows again, and the next tool has its turn.
    void handOver();

    Pond& pond_;

private:
    Point tipOffset_;
};

}  // namespace farm::level08
