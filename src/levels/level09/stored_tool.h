#pragma once

#include "levels/kit/arrow_tool.h"

namespace farm::level09 {

/// A tool that is taken out of something which stays on the panel, and only has to be carried to an arrow.
class StoredTool : public ArrowTool {
protected:
    StoredTool(ToolPanel& panel, const Look& look, std::string_view emptyIcon, Point target)
        : ArrowTool(panel, look, addSmallArrow(panel.frame().game(), target), target),
          fullIcon_(look.icon),
          emptyIcon_(emptyIcon) {}

    void pickUp(Point finger) override {
        ArrowTool::pickUp(finger);
        icon_->show();
        icon_->setPicture(emptyIcon_);
    }

    void release() override {
        ArrowTool::release();
        refillIconOnArrival();
    }

    /// For when the tool sets off home.
    void refillIconOnArrival() {
        icon_->run(delay(0.5s), call([this] { icon_->setPicture(fullIcon_); }));
    }

    /// It has reached the arrow, and the finger has no more say over it.
    virtual void arrive() = 0;

private:
    void work(Point /*finger*/) override {
        if (!inHand_->meets(arrow_)) return;
        arrow_->hide();
        letGo();
        arrive();
    }

    std::string fullIcon_, emptyIcon_;
};

}  // namespace farm::level09
