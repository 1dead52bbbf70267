#pragma once

#include "levels/level09/stall.h"
#include "levels/level09/stored_tool.h"

namespace farm::level09 {

/// Brought to the worn clay, the scoop pours a heap of sand into it by itself.
class SandPouring final : public StoredTool {
public:
    SandPouring(ToolPanel& panel, const Stall& stall);

private:
    void release() override;
    void arrive() override;
    void endPouring();

    Sprite* heap_;
    ParticleSystem* fallingSand_;
};

/// The jug soaks the sand and the worn clay away. `done` runs when it is home again.
class Soaking final : public ArrowTool {
public:
    Soaking(ToolPanel& panel, const Stall& stall, std::function<void()> done);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;

    const Stall& stall_;
    std::function<void()> done_;
};

}  // namespace farm::level09
