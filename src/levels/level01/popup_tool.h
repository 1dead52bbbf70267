#pragma once

#include "levels/kit/arrow_tool.h"

namespace farm::level01 {

/// A tool that is carried to a small arrow over the dog, where it opens a popup.
class PopupTool : public ArrowTool {
protected:
    PopupTool(ToolPanel& panel, const Look& look, Point arrowAt)
        : ArrowTool(panel, look, addArrow(panel.frame().level(), arrowAt), arrowAt) {}

    /// The tool has reached the arrow, and has been let go.
    virtual void arrived() = 0;

private:
    void pickUp(Point finger) override {
        ArrowTool::pickUp(finger);
        arrow_->stopActions();
        arrow_->setScale(0.5);
        arrow_->run(bob(0.4, 0.5));
    }

    void work(Point /*finger*/) override {
        if (landsOn(arrow_)) arrived();
    }
};

}  // namespace farm::level01
