#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/tool_panel.h"

namespace farm::level09 {

/// A tool that is taken out of something which stays on the panel, and only has to be carried to an arrow.
class StoredTool : public Tool {
protected:
    StoredTool(ToolPanel& panel, const Look& look, std::string_view emptyIcon, Point target)
        : Tool(panel, look),
          fullIcon_(look.icon),
          emptyIcon_(emptyIcon),
          target_(target),
          arrow_(addArrow(frame_.game(), target, 0.6F, 0.5F, 5)) {}

    void pickUp(Point finger) override {
        Tool::pickUp(finger);
        icon_->show();
        icon_->setPicture(emptyIcon_);
        arrow_->setPosition(target_);
        arrow_->show();
    }

    void release() override {
        arrow_->hide();
        Tool::release();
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
    Point target_;
    Sprite* arrow_;
};

}  // namespace farm::level09
