#include "player/walkthrough.h"

#include <algorithm>

#include "player/arrow_moves.h"

namespace farm {
namespace {

/// The crane hangs from above the top of the design: the finger takes it in the middle of what the design size shows
/// of it, which is the same spot of the crane in every window, so that it takes the same way to each load.
Point graspOf(const Sprite* crane) {
    const Rect box = crane->box();
    return crane->parent()->toScene()({box.middle().x, (box.bottom() + std::min(box.top(), kDesignSize.height)) / 2});
}

void workCrane(Player& player, const Sprite* crane) {
    const bool loaded = crane->picture() == "V4_UseTool_Crane_2.png";
    const bool logs = Player::seen("V4_CutPartTree_%d.png") != nullptr;
    const std::string name = std::string(loaded ? "drop-" : "lift-") + (logs ? "log" : "stone");
    // The crane's grab hangs below the finger.
    if (!bringToArrow(player, graspOf(crane), name, {0, -50})) return;
    player.wait(0.1s);
    player.shot(name);
}

void nextMove(Player& player) {
    if (moveInKnitting(player, 3)) {
        if (player.timesPlayed("ShilaySFX.mp3") > 20) player.shot("net-growing");
    } else if (Player::seen("V4_LeafPop_BackPart.png")) {
        player.wait(1s);
        player.shot("germs");
        if (const Sprite* germ = Player::ready("V4_LeafPop_Germs_%d_%d.png")) player.tap(germ);
        player.shot("germ-caught");
    } else if (const Sprite* hammer = Player::ready("V4_PnlTool_Hummer.png")) {
        if (!bringToArrow(player, hammer, "hammer", {-70, 30})) return;
        player.wait(0.6s);
        player.shot("chopping");
    } else if (const Sprite* icon = Player::ready("V4_PnlTool_Crane.png")) {
        player.wait(1.5s);
        player.shot("truck");
        player.tap(icon);
    } else if (const Sprite* crane = Player::ready("V4_UseTool_Crane_%d.png")) {
        workCrane(player, crane);
    } else if (const Sprite* wool = Player::ready("Horse_MainThumb_2.png")) {
        bringToArrow(player, wool, "wool");
    } else if (const Sprite* magnifier = Player::ready("V1_PnlTool_Megnifier.png")) {
        bringToArrow(player, magnifier, "magnifier");
    } else {
        moveInFruitPicking(player, "V4_TreeFruit_%d.png");
    }
}

const Walkthrough kWalkthrough{4, "GardenCleanViewEnd", nextMove};

}  // namespace
}  // namespace farm
