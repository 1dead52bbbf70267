/*
 * Plays level 5 one move at a time from the pictures that show. nextMove tries the shared fruit
 * and knitting moves first, then the two repair popups, then whichever tool is ready. How far the
 * level has come is read from visible pictures and from sounds already played, such as the one
 * that tells the two waterings apart.
 */
#include "player/walkthrough.h"

#include <algorithm>

#include "player/arrow_moves.h"

namespace farm {
namespace {

void water(Player& player, const Sprite* can) {
    // The same can serves twice. Sowing plays this sound, so a watering that comes after it is the
    // tomatoes'.
    const bool tomatoes = player.timesPlayed("pouring_salt.mp3") > 0;
    const std::string name = tomatoes ? "tomatoes" : "plants";
    // The water lands to the right of the finger and below it.
    if (!bringToArrow(player, can, name, {100, -100})) return;
    // With the 40 below this makes 100 moves, a little over the 96 that a plant takes.
    player.rub(player.finger(), 60);
    player.shot(name + "-watering");
    player.rub(player.finger(), 40);
}

void roll(Player& player, const Sprite* machine) {
    // Two patches left give first-patch. With one left, TapSFX6.mp3 decides: unplayed means the
    // breakdown is still to come, played means second-patch.
    const bool second = Player::allSeen("V5_Grass.png").size() == 1;
    const std::string name = !second ? "first-patch" : player.timesPlayed("TapSFX6.mp3") ? "second-patch" : "breakdown";
    if (!bringToArrow(player, machine, name, {-80, 0})) return;
    player.wait(0.7s);
    player.shot(name);
}

void mendMachine(Player& player, const Sprite* machine) {
    // The grips and sockets of the wires are unseen: the hand shows the way.
    const auto plug = [&](const std::string& name) {
        const std::vector<Sprite*> hands = Player::all("Common_hand.png");
        // Other hands can be in the scene; the machine's is the one with the same parent. The code
        // relies on there being one.
        const auto hand = std::ranges::find(hands, machine->parent(), &Node::parent);
        const auto [grip, socket] = player.watchGlide(*hand);
        player.shot(name);
        player.press(grip);
        // A quarter of the way, to show the sparks: from (600, 340) to (700, 400) this stops at
        // (625, 355).
        player.dragTo(lerp(grip, socket, 0.25F), 3);
        player.shot(name + "-sparking");
        player.dragTo(socket, 4);
    };
    // The broken handle stays visible until the new one is on, so the wires wait for it; then wire
    // 1 goes before wire 2.
    if (const Sprite* broken = Player::all("V5_Machine_BrokenHendle.png").at(0); broken->visible()) {
        const Sprite* handle = Player::ready("V5_MachinePnlTool.png");
        if (!handle) return;
        player.shot("handle");
        player.carry(Player::where(handle), Player::where(broken));
    } else if (Player::seen("V5_Machine_Wire_1_1.png")) {
        plug("wire-1");
    } else if (Player::seen("V5_Machine_Wire_2_1.png")) {
        plug("wire-2");
    } else {
        player.shot("machine-mended");
    }
}

void mendBasket(Player& player, const Sprite* basket) {
    if (const Sprite* tissue = Player::ready("V1_PnlTool_TissuePaper.png")) {
        player.shot("dirty");
        player.press(Player::where(tissue));
        player.dragTo(Player::where(basket));
        player.rub(player.finger(), 50);
        player.shot("wiping");
        // With the 50 above this allows 130 moves, enough for the 123 that the dirt takes.
        player.rub(player.finger(), 80);
    } else if (const Sprite* hammer = Player::ready("V5_Statue_PnlHummer.png")) {
        player.shot("dented");
        player.carry(Player::where(hammer),
                     Player::where(Player::ready("V5_Statue_Bucket_Dent_%d.png")) + Point{60, 0});
        player.wait(0.2s);
        player.shot("hammering");
    } else if (Player::all("Popup_CloseBtn.png").at(0)->opacity() == Ready) {
        moveInPainting(player, basket->picture(), 4);
    }
}

void nextMove(Player& player) {
    if (moveInFruitPicking(player, "V5_Apple_%d.png")) return;
    if (moveInKnitting(player, 5)) {
        if (player.timesPlayed("ShilaySFX.mp3") > 20) player.shot("jumper-growing");
    } else if (const Sprite* broken = Player::seen("V5_Machine_BackPart.png")) {
        mendMachine(player, broken);
    } else if (const Sprite* head = Player::seen("V5_Statue_Buket.png")) {
        mendBasket(player, head);
    } else if (const Sprite* can = Player::ready("V3_Pnl_Tool_5.png")) {
        water(player, can);
    } else if (const Sprite* basket = Player::ready("V5_PnlTool_Basket.png")) {
        bringToArrow(player, basket, "basket");
    } else if (const Sprite* machine = Player::ready("V5_PnlTool_Machine.png")) {
        roll(player, machine);
    } else if (const Sprite* seeds = Player::ready("V3_Pnl_Tool_4.png")) {
        if (!bringToArrow(player, seeds, "seeds", {-50, -100})) return;
        // Fewer than the 70 that sowing needs, but the count outlasts a put-back, so later turns
        // can finish it.
        player.rub(player.finger(), 40);
        player.shot("sowing");
    } else if (const Sprite* brush = Player::ready("V4_PnlTool_ThumbBrush.png")) {
        bringToArrow(player, brush, "brush");
    } else if (const Sprite* wool = Player::ready("Horse_MainThumb_2.png")) {
        bringToArrow(player, wool, "wool");
    }
}

const Walkthrough kWalkthrough{5, "FarmView5End", nextMove};

}  // namespace
}  // namespace farm
