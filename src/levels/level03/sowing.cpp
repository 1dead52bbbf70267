/*
 * Sows a seed wherever the tipped bag touches a row, and finishes the tool once all the seeds
 * show. Their visibility is the only record of progress; there is no counter to keep in step.
 */
#include "levels/level03/sowing.h"

#include <algorithm>

namespace farm::level03 {

Sowing::Sowing(ToolPanel& panel, const Field& field) : FieldTool(panel, field, SeedBag::at({119, 180})) {}

void Sowing::pickUp(Point finger) {
    FieldTool::pickUp(finger);
    bag_.tip(frame_);
}

void Sowing::work(Point /*finger*/) {
    for (Sprite* seed : field_.seeds) {
        // Skipping seeds that already show keeps a second pass from restarting their jump.
        if (seed->visible() || !touches(seed)) continue;
        seed->show();
        seed->run(jumpBy(0.3s, {}, 20));
    }
    if (!std::ranges::all_of(field_.seeds, &Node::visible)) return;

    audio().stopAllEffects();
    frame_.celebrate(beside(*field_.seeds[1], {15, 21}, *frame_.level()));
    frame_.hold(1.2s);
    finish();
}

void Sowing::release() {
    bag_.turnUpright();
    FieldTool::release();
}

}  // namespace farm::level03
