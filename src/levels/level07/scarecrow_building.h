#pragma once

#include "levels/kit/tool_panel.h"
#include "levels/level07/field.h"

namespace farm::level07 {

/// A part of the scarecrow, which is carried to its grey outline.
class ScarecrowPart final : public Tool {
public:
    /// The first of the outlines is the target. `placed` runs as soon as the part has reached it.
    ScarecrowPart(ToolPanel& panel, const Look& look, std::vector<Sprite*> outlines, std::function<void()> placed);

private:
    void becomeCurrent() override;
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;

    std::vector<Sprite*> outlines_;
    std::function<void()> placed_;
};

/// The carved melon is carried to the top of the scarecrow, which ends the level.
class ScarecrowHead final : public Activity {
public:
    ScarecrowHead(LevelFrame& frame, const Field& field);

    void offer();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void lieInGrass();

    LevelFrame& frame_;
    const Field& field_;
    Sprite* melon_;
    Point home_;
    Sprite* hintHand_;
    bool held_ = false;
};

}  // namespace farm::level07
