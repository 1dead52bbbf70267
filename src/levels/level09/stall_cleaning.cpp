/*
 * Two cleaning tools that work on the sprites of the stall. The scissors drop a pair of leaves for
 * each clump cut through; the tissue fades the dirty spots, whose opacity alone tells whether they
 * still need wiping. Rings point out the remaining spots while the tissue is held.
 */
#include "levels/level09/stall_cleaning.h"

#include <algorithm>

namespace farm::level09 {
namespace {

constexpr std::array<Point, 2> kLeafPairs{{{314, 476}, {509, 474}}};

bool isDirty(const Sprite* spot) { return spot->opacity() != 0; }

}  // namespace

LeafTrimming::LeafTrimming(ToolPanel& panel, const Stall& stall)
    : Scissors(panel, {115, 144}, kLeafPairs), stall_(stall) {}

void LeafTrimming::cutThrough(size_t clump) {
    // Clump 0 has leaves 0 and 1, clump 1 has leaves 2 and 3. kLeafPairs must keep that order.
    const auto pair = std::span(stall_.leaves).subspan(2 * clump, 2);
    frame_.sparkle(pair.front()->position());
    for (Sprite* leaf : pair) leaf->run(together(moveBy(0.5s, {0, -100}), rotateBy(0.5s, -360), fadeTo(0.5s, 0)));
}

Wiping::Wiping(ToolPanel& panel, const Stall& stall, HintRings& rings)
    : Tool(panel, {"V1_PnlTool_TissuePaper.png", "V1_UseTool_TissuePaper.png", {112, 334}, 75}),
      spots_(stall.dirtSpots),
      rings_(rings) {}

void Wiping::pickUp(Point finger) {
    Tool::pickUp(finger);
    rings_.showOn(spots_, isDirty);
}

void Wiping::work(Point /*finger*/) {
    const auto found = std::ranges::find_if(
        spots_, [this](const Sprite* each) { return isDirty(each) && frame_.hitPoint()->meets(each); });
    if (found == spots_.end()) return;
    Sprite* spot = *found;
    // The rings count from 1 and the spots from 0, so the first spot has ring 1.
    stopAndHide(rings_[static_cast<int>(found - spots_.begin()) + 1]);
    frame_.playAtMostEvery(0.7s, "towel.mp3");
    if (!rubAway(spot, 2)) return;
    if (std::ranges::none_of(spots_, isDirty)) {
        audio().stopAllEffects();
        frame_.praise();
        finish();
    }
    frame_.sparkle(spot->position());
}

void Wiping::release() {
    rings_.hideAll();
    Tool::release();
}

}  // namespace farm::level09
