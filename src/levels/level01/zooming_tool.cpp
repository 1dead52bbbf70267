/*
 * Ties the camera to the tool: picking it up zooms in, and a release or the end of the work zooms
 * out.
 */
#include "levels/level01/zooming_tool.h"

namespace farm::level01 {

void ZoomingTool::pickUp(Point finger) {
    Tool::pickUp(finger);
    camera_.zoomIn(1, shift_, [this] { zoomedIn(); });
}

void ZoomingTool::release() {
    Tool::release();
    zoomOut();
}

void ZoomingTool::zoomOut() {
    camera_.zoomOut([this] { zoomedOut(); });
}

bool ZoomingTool::isOn(const Sprite* part, Point point) const {
    const Point centre = frame_.level()->toLocal(part->parent()->toScene()(part->position()));
    // A part of 100 by 80 centred on {300, 200} gives a box from {250, 160} to {400, 280}, where
    // the part itself ends at {350, 240}.
    return Rect{centre - part->middle(), {1.5 * part->size().width, 1.5 * part->size().height}}.contains(point);
}

void ZoomingTool::retire(Action then) {
    letGo();
    audio().stopAllEffects();
    frame_.praise();
    inHand_->run(delay(0.5s), sound("Panel Exit.mp3"), call([this] { zoomOut(); }), swingHome([] {}), std::move(then));
}

}  // namespace farm::level01
