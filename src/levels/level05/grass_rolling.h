#pragma once

#include "levels/kit/arrow_tool.h"
#include "levels/level05/field.h"
#include "levels/level05/machine_mending.h"

namespace farm::level05 {

/// The machine rolls up one patch of grass each time that it is taken. On the second it first breaks, and is mended.
class GrassRolling final : public ArrowTool {
public:
    GrassRolling(ToolPanel& panel, Sprite* arrow, const Field& field);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;

    void rollPatch();
    void showRoll(int turn);
    void endPatch();
    void breakDown();
    void repair();

    const Field& field_;
    Sprite* backPart_;
    ParticleSystem* smoke_;
    MachineMending mending_;
    int patch_ = 0;
    bool repaired_ = false;
};

}  // namespace farm::level05
