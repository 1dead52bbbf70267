#pragma once

#include "levels/kit/task_popup.h"
#include "levels/kit/tool_panel.h"
#include "levels/level02/room.h"

namespace farm::level02 {

/// The popup that one of the room's tools opens. The camera draws back as it leaves.
class ToolTask : public TaskPopup {
protected:
    ToolTask(Room& room, ToolPanel& tools) : TaskPopup(tools.frame()), room_(room), tools_(tools) {}

    /// Closes; when it has gone, `reward` runs and the next tool has its turn.
    void finish(std::function<void()> reward) {
        close([this, reward = std::move(reward)] {
            reward();
            tools_.nextTool();
        });
    }

    Room& room_;

private:
    void leaving() override { room_.camera.zoomOut(); }

    ToolPanel& tools_;
};

}  // namespace farm::level02
