/*
 * Counts the calls of work() that find the hit point over the bed, and finishes the tool when
 * there are enough.
 */
#include "levels/level05/sowing.h"

namespace farm::level05 {
namespace {

constexpr Rect kSeedField{{281, 158}, {350, 115}};
constexpr int kShakesNeeded = 70;

}  // namespace

Sowing::Sowing(ToolPanel& panel, Sprite* arrow) : ArrowTool(panel, SeedBag::at({116, 187}), arrow, {456, 251}) {}

void Sowing::pickUp(Point finger) {
    ArrowTool::pickUp(finger);
    bag_.tip(frame_);
}

void Sowing::work(Point /*finger*/) {
    if (!frame_.hitPoint()->box().meets(kSeedField)) return;
    arrow_->hide();
    // Calls 1 to 69 return here and the 70th goes on. The count is kept when the bag is put down.
    if (++shakes_ < kShakesNeeded) return;
    audio().stopAllEffects();
    frame_.celebrate({444, 205});
    frame_.hold(1.2s);
    finish();
}

void Sowing::release() {
    bag_.turnUpright();
    ArrowTool::release();
}

}  // namespace farm::level05
