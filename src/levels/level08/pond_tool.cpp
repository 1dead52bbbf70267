#include "levels/level08/pond_tool.h"

namespace farm::level08 {

void PondTool::pickUp(Point finger) {
    settle(icon_);
    Tool::pickUp(finger);
}

void PondTool::drag(Point finger) {
    Tool::drag(finger);
    // The tip goes on below the tool's lowest y, down to the bed of the pond.
    frame_.hitPoint()->setPosition(frame_.game()->toLocal(panel_.hands()->toScene()(finger)) + tipOffset_);
    workAtTip();
}

void PondTool::release() {
    pond_.dropArrow()->hide();
    audio().playEffect("Tool Entry & Exit 1.mp3");
    Tool::release();
    inHand_->run(delay(0.5s), call([this] { panel_.ToolEffect(); }));
}

std::optional<size_t> PondTool::firstReached(std::span<Sprite* const> targets) const {
    for (size_t index = 0; index < targets.size(); ++index)
        if (targets[index]->visible() && reaches(targets[index])) return index;
    return std::nullopt;
}

void PondTool::finishWithPraise() {
    letGo();
    restIcon(Spent);
    audio().stopAllEffects();
    frame_.praise();
    audio().playEffect("Tool Entry & Exit 1.mp3");
    // Parked but not hidden, so that the welder's last smoke can drift away.
    inHand_->run(backIn(moveTo(0.5s, home())), call([this] { handOver(); }), place(kParked));
}

void PondTool::handOver() {
    icon_->show();
    panel_.nextTool();
}

}  // namespace farm::level08
