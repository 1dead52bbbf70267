/*
 * Moves dirt piles aside as the broom's hit point meets them, and finishes the tool when none is
 * left. A pile's opacity records its progress: Ready before the first stroke, Inert after it.
 */
#include "levels/kit/broom.h"

#include <algorithm>

namespace farm {

std::vector<Sprite*> addDirtPiles(Node* parent, std::span<const DirtPile> piles) {
    std::vector<Sprite*> sprites;
    for (const DirtPile& pile : piles)
        sprites.push_back(parent->add<Sprite>(numbered("V7WaterM_BroomDirt_%d.png", pile.kind), pile.at));
    return sprites;
}

Broom::Broom(ToolPanel& panel, Point home, std::vector<Sprite*> piles)
    : Tool(panel, {"V7WaterM_PnlTool_Broom.png", "V7WaterM_UseTool_Broom_1.png", home, 160, {0, -100}}),
      piles_(std::move(piles)) {
    inHand_->run(loopFrames(series("V7WaterM_UseTool_Broom_%d.png", 1, 2), 0.2s));
}

void Broom::work(Point /*finger*/) {
    // A pile still moving is passed over, so one touch cannot count as both strokes.
    const auto found = std::ranges::find_if(
        piles_, [this](const Sprite* each) { return each->meets(frame_.hitPoint()) && !each->busy(); });
    if (found == piles_.end()) return;
    Sprite* pile = *found;
    frame_.playAtMostEvery(0.74s, "towel.mp3");
    if (pile->opacity() == Ready) {
        pile->setOpacity(Inert);
        return pile->run(moveBy(0.5s, {50, 0}));
    }
    pile->run(together(moveBy(0.5s, {300, 0}), fadeTo(0.5s, 0)), hide());
    // The list forgets the pile at once, though its sprite is still sliding out and fading.
    piles_.erase(found);
    if (!piles_.empty()) return;

    audio().stopAllEffects();
    frame_.celebrate({658, 101});
    inHand_->stopActions();
    finish();
}

void Broom::release() {
    audio().stopAllEffects();
    Tool::release();
}

}  // namespace farm
