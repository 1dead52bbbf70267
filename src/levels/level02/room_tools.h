#pragma once

#include "levels/kit/tool_panel.h"
#include "levels/level02/room.h"

namespace farm::level02 {

/// The side panel with its five tools, which it owns. The child drags the icon itself to an arrow, while the camera
/// moves in on what is to be mended there.
class RoomTools final : public ToolPanel {
public:
    /// `openTask` runs when the current tool has been used at its arrow.
    RoomTools(LevelFrame& frame, Room& room, std::function<void()> openTask);

    void ToolEffect() override;
    /// The last icon fades and the panel leaves; then `gone` runs.
    void retire(std::function<void()> gone);

private:
    class RoomTool;
    class RockingTool;
    class Glue;

    Camera& camera_;
    std::function<void()> openTask_;
    Sprite* targetArrow_;
    std::array<std::unique_ptr<Tool>, 5> roomTools_;
};

}  // namespace farm::level02
