/*
 * Shows an arrow at the target while the tool is in hand, and takes touching it as arrival.
 * Arrival hides the arrow and lets the tool go before `arrived` is called, so a subclass can start
 * its own motion there. A release on the way just hides the arrow.
 */
#include "levels/level01/popup_tool.h"

#include "levels/kit/hints.h"

namespace farm::level01 {

PopupTool::PopupTool(ToolPanel& panel, const Look& look, const Target& target)
    : Tool(panel, look), target_(target), targetArrow_(addArrow(panel.hands()->parent(), target.at)) {}

void PopupTool::pickUp(Point finger) {
    Tool::pickUp(finger);
    // Clears any earlier bobbing, so that the new one starts from the full size at the target.
    targetArrow_->stopActions();
    targetArrow_->setPosition(target_.at);
    targetArrow_->setScale(target_.high);
    targetArrow_->show();
    targetArrow_->run(bob(target_.low, target_.high));
}

void PopupTool::work(Point /*finger*/) {
    if (!frame_.hitPoint()->meets(targetArrow_)) return;
    stopAndHide(targetArrow_);
    letGo();
    arrived();
}

void PopupTool::release() {
    stopAndHide(targetArrow_);
    Tool::release();
}

StableTool::StableTool(ToolPanel& panel, const Kind& kind, std::function<void()> openPopup)
    : PopupTool(panel, {.icon = kind.picture, .inHand = kind.picture, .home = kind.home, .lowestY = kind.lowestY},
                {kind.arrow, 0.7, 0.6}),
      drop_(kind.drop),
      openPopup_(std::move(openPopup)) {}

void StableTool::arrived() {
    audio().playEffect("Pick.mp3");
    shrinkAwayAt(drop_, openPopup_);
}

}  // namespace farm::level01
