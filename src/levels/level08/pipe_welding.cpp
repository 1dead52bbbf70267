/*
 * Closes the cracks in a pipe as the welder rubs them. Each move of the tip either feeds the flame
 * on the first crack reached or stops it, and a crack is hidden once weld() reports it closed.
 * When none is visible the step ends.
 */
#include "levels/level08/pipe_welding.h"

#include <algorithm>

namespace farm::level08 {
namespace {

constexpr Tool::Look kWelder{"V6_PnlTool_Welding.png", "V6_UseTool_Welding.png", {110, 160}, 100, {-100, 60}};

}  // namespace

PipeWelding::PipeWelding(ToolPanel& panel, Pond& pond) : PondTool(panel, pond, kWelder) {
    Node* bed = pond.depths().pipe;
    bed->add<Sprite>("V8_Pipe.png", {1870, -476});
    cracks_ = {bed->add<Sprite>("V8_Pipe_Crack_1.png", {1719, -527}),
               bed->add<Sprite>("V8_Pipe_Crack_2.png", {1782, -337})};
}

void PipeWelding::pickUp(Point finger) {
    PondTool::pickUp(finger);
    audio().loopEffect("ElectricalWelding.mp3");
    pond_.camera().zoomIn(0.8F, {-500, 300});
    rings_.showOn(cracks_, &Node::visible);
}

void PipeWelding::release() {
    audio().stopAllEffects();
    rings_.hideAll();
    pond_.camera().zoomOut();
    PondTool::release();
}

void PipeWelding::workAtTip() {
    const auto index = firstReached(cracks_);
    if (!index) return flame_.stop();
    Sprite* crack = cracks_[*index];
    // Cracks are counted from 0 but their rings from 1, so cracks_[0] goes with rings_[1].
    stopAndHide(rings_[*index + 1]);
    // Nothing below runs until the crack has been rubbed enough to close.
    if (!flame_.weld(crack)) return;

    crack->hide();
    if (std::ranges::none_of(cracks_, &Node::visible)) {
        flame_.finish();
        pond_.camera().zoomOut();
        finishWithPraise();
    }
    frame_.sparkle(crack->position());
}

}  // namespace farm::level08
