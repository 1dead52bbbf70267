/*
 * Ties the arrow's visibility to a tool being in hand, and ends the carrying once the hit point
 * meets its target. For a popup opener the arrow itself is that target; landing plays the effect,
 * then shrinks the tool away with the popup's call-back.
 */
#include "levels/kit/arrow_tool.h"

namespace farm {

void ArrowTool::pickUp(Point finger) {
    Tool::pickUp(finger);
    showArrowAt(arrow_, arrowAt_);
}

void ArrowTool::release() {
    arrow_->hide();
    Tool::release();
}

bool ArrowTool::landsOn(const Node* target) {
    if (!frame_.hitPoint()->meets(target)) return false;
    arrow_->hide();
    letGo();
    return true;
}

PopupOpener::PopupOpener(ToolPanel& panel, const Route& route, Sprite* arrow, std::function<void()> openPopup)
    : ArrowTool(panel, {.icon = route.picture, .inHand = route.picture, .home = route.home, .lowestY = route.lowestY},
                arrow, route.arrowAt),
      route_(route),
      openPopup_(std::move(openPopup)) {}

void PopupOpener::work(Point /*finger*/) {
    if (!landsOn(arrow_)) return;
    audio().playEffect(route_.effect);
    shrinkAwayAt(route_.setDownAt, openPopup_);
}

}  // namespace farm
