#pragma once

#include "levels/level03/field_tool.h"

namespace farm::level03 {

/// Tool 6. The long grass fades under the cutter, and the side panel leaves.
class GrassCutting final : public FieldTool {
public:
    /// `done` runs when the side panel has gone.
    GrassCutting(ToolPanel& panel, const Field& field, std::function<void()> done);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    void putCutterBack();
    void endFieldWork();

    std::function<void()> done_;
    ParticleSystem* grassParticle_;
    Sprite* targetArrow_;
};

}  // namespace farm::level03
