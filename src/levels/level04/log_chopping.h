#pragma once

#include "levels/kit/arrow_tool.h"
#include "levels/level04/garden.h"

namespace farm::level04 {

/// The hammer: brought to the felled tree, it splits it with three blows.
class LogChopping final : public ArrowTool {
public:
    LogChopping(ToolPanel& panel, Sprite* arrow, const Garden& garden);

private:
    void work(Point finger) override;
    void strike();

    const Garden& garden_;
    ParticleSystem* chips_;
};

}  // namespace farm::level04
