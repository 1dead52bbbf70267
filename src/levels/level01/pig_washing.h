#pragma once

#include "levels/level01/pigs.h"
#include "levels/level01/zooming_tool.h"

namespace farm::level01 {

/// What the soap and the water pipe have in common: each works on all the pigs' bubbles, which come in four groups.
class PigWashing : public ZoomingTool {
protected:
    struct BubbleGroup {
        std::vector<Sprite*> bubbles;
        const Sprite* pig;
        Point sparkle;  // from the pig, in the yard's units
    };

    PigWashing(ToolPanel& panel, const Look& look, Camera& camera, Pigs& pigs);

    const std::array<BubbleGroup, 4>& groups() const { return groups_; }
    /// The group's first bubble at `point` that does not yet have the opacity `finished`, or null.
    Sprite* unfinishedAt(const BubbleGroup& group, Point point, int finished) const;
    /// Gives the bubble that opacity, which may finish its group and the step.
    void finishBubble(const BubbleGroup& group, Sprite* bubble, int finished);
    virtual void allFinished() {}

private:
    void zoomedIn() override;
    void zoomedOut() override;
    void SoapToolcheckComp();

    std::array<BubbleGroup, 4> groups_;
    int stepCounter_ = 0;
    EffectId ambienceId_ = 0;
};

/// Tool 1 rubs the bubbles up, and the mud goes.
class Soap final : public PigWashing {
public:
    Soap(ToolPanel& panel, Camera& camera, Pigs& pigs);

private:
    void work(Point finger) override;
    void allFinished() override;

    Pigs& pigs_;
};

/// Tool 2 rinses them off, one every half second.
class WaterPipe final : public PigWashing {
public:
    WaterPipe(ToolPanel& panel, Camera& camera, Pigs& pigs);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
};

}  // namespace farm::level01
