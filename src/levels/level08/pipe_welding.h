#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/welding_flame.h"
#include "levels/level08/pond_tool.h"

namespace farm::level08 {

/// The view moves in on the pipe, and the child rubs its two cracks shut with the welder.
class PipeWelding final : public PondTool {
public:
    PipeWelding(ToolPanel& panel, Pond& pond);

private:
    void pickUp(Point finger) override;
    void workAtTip() override;
    void release() override;

    WeldingFlame flame_{inHand_};
    HintRings rings_{frame_.game()};
    std::array<Sprite*, 2> cracks_{};  // hidden once closed
};

}  // namespace farm::level08
