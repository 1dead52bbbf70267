#pragma once

#include "levels/kit/tool_panel.h"

namespace farm::level01 {

/// A tool that is carried to a bobbing arrow, where it opens a popup.
class PopupTool : public Tool {
protected:
    /// The arrow's place, in the space of the tools in hand, and the scales between which it bobs.
    struct Target {
        Point at;
        float low, high;
    };

    PopupTool(ToolPanel& panel, const Look& look, const Target& target);

    /// The tool has reached the arrow, and has been let go.
    virtual void arrived() = 0;

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;

    Target target_;
    Sprite* targetArrow_;
};

/// One of the stable's two tools, which is set down on the horse and shrinks away before its popup opens.
class StableTool final : public PopupTool {
public:
    struct Kind {
        std::string_view picture;
        Point home;
        float lowestY;
        Point arrow, drop;
    };

    StableTool(ToolPanel& panel, const Kind& kind, std::function<void()> openPopup);

private:
    void arrived() override;

    Point drop_;
    std::function<void()> openPopup_;
};

}  // namespace farm::level01
