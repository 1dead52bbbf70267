#pragma once

#include "levels/level08/pond_tool.h"

namespace farm::level08 {

/// The child sets the cutter on the net, and it snips its way along by itself until the fish are free.
class NetCutting final : public PondTool {
public:
    NetCutting(ToolPanel& panel, Pond& pond);

private:
    void pickUp(Point finger) override;
    void workAtTip() override;
    /// The cutter moves to `spot` on the net, and snips there.
    Action snipAt(Point spot, std::function<void()> cut) const;
    void dropPieces(int first, int last);
    void freeFish();

    std::vector<Sprite*> pieces_;
};

}  // namespace farm::level08
