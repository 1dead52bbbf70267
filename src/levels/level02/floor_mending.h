#pragma once

#include "levels/kit/movable.h"
#include "levels/level02/tool_task.h"

namespace farm::level02 {

/// The child brings the hammer to the broken boards, and it knocks them whole.
class FloorMending final : public ToolTask {
public:
    FloorMending(Room& room, ToolPanel& tools);

    void FloorPopupOpn();

    void touchBegan(const Touch& touch) override { hammer_.pickUp(touch); }
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void endBlows();

    Sprite* boards_;
    Movable hammer_;
};

}  // namespace farm::level02
