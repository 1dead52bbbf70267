#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/tool_panel.h"

namespace farm {

/// A tool whose target is marked by the level's arrow for as long as it is held.
class ArrowTool : public Tool {
protected:
    ArrowTool(ToolPanel& panel, const Look& look, Sprite* arrow, Point arrowAt)
        : Tool(panel, look), arrow_(arrow), arrowAt_(arrowAt) {}

    void pickUp(Point finger) override;
    void release() override;

    /// Whether the hit point has met `target`. If so, the arrow goes and the finger has no more say over the tool.
    bool landsOn(const Node* target);

    Sprite* const arrow_;
    Point arrowAt_;
};

/// A tool that is only carried to the arrow, where it shrinks away and a popup opens.
class PopupOpener final : public ArrowTool {
public:
    struct Route {
        std::string_view picture;
        Point home;
        Point arrowAt;
        Point setDownAt;
        float lowestY = 75;
        const char* effect = "Panel Entry.mp3";  // as it is set down
    };

    PopupOpener(ToolPanel& panel, const Route& route, Sprite* arrow, std::function<void()> openPopup);

private:
    void work(Point finger) override;

    Route route_;
    std::function<void()> openPopup_;
};

}  // namespace farm
