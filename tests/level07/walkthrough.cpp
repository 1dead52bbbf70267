/*
 * Plays level 7 one move at a time. The functions for the chores each return false when it is not
 * their turn and true once they have taken the move, and nextMove tries them in order until one
 * does. What to do is read from the scene on every call, so nothing has to be remembered between
 * moves.
 */
#include "player/walkthrough.h"

#include "player/chores.h"

namespace farm {
namespace {

bool moveInGermHunt(Player& player) {
    // While the popup is open this takes the move even if no germ is ready, so the chores behind
    // it are not tried. Each call waits a second and taps at most one germ.
    if (Player::seen("V7_PopupGermsBackPart.png")) {
        player.wait(1s);
        player.shot("germs");
        if (const Sprite* germ = Player::ready("V4_LeafPop_Germs_1_%d.png"))
            player.tap(Player::inWindow(Player::where(germ)));
        return true;
    }
    if (!takeIfReady(player, "V1_PnlTool_Megnifier.png")) return false;
    player.shot("magnifier");
    dragToArrow(player);
    return true;
}

/// Rubs under every arrow, with the point that lies at `reach` from the finger.
bool moveInPlanting(Player& player, std::string_view icon, const std::string& name, Point reach, int moves) {
    if (!takeIfReady(player, icon)) return false;
    if (Player::seen(kArrowPicture)) player.shot(name);
    // The places are copied first, so every spot is worked even if its arrow leaves the screen in
    // the meantime.
    std::vector<Point> spots;
    for (const Sprite* arrow : Player::allSeen(kArrowPicture)) spots.push_back(*Player::tipOf(arrow));
    for (size_t done = 0; const Point spot : spots) {
        // With a reach of (-50, -100), a spot at (300, 400) puts the finger at (350, 500). The rub
        // then stays wherever the finger ended up inside the window.
        player.dragTo(Player::inWindow(spot - reach), 4);
        player.rub(player.finger(), moves);
        if (++done == 4) player.shot(name + "-at-work");
    }
    return true;
}

bool moveInCarving(Player& player) {
    if (!Player::seen("Popup_BottomPanel.png")) return false;
    // The order matters: Done is ready only after a choice, so it is tried before the faces, or
    // the same face would be tapped for ever.
    if (takeIfReady(player, "V7WaterM_UseTool_Knife.png")) {
        player.shot("knife");
        if (!dragToArrow(player, {-30, 50})) return true;
        player.rub(player.finger(), 100);
        player.shot("carving");
        player.rub(player.finger(), 100);
    } else if (const Sprite* done = Player::ready("Popup_DoneBtn.png")) {
        player.shot("face-chosen");
        player.tap(done);
    } else if (const Sprite* face = Player::ready("V7_Pop1_Face_4.png")) {
        player.tap(face);
    }
    return true;
}

bool moveInScarecrow(Player& player) {
    // How far the window's shape has shifted the background. The fixed points below are places in
    // the design and need it added.
    const Point origin = Player::where(Player::seen("V7WaterM_BG.png")) - kMiddle;
    for (const std::string part : {"Stick_1", "Stick_2", "Stick_3", "Shirt"}) {
        if (!takeIfReady(player, "V7WaterM_PnlTool_" + part + ".png")) continue;
        player.dragTo(origin + Point{450, 300});
        player.shot("scarecrow-" + part);
        player.dragTo(origin + Point{800, 260});
        return true;
    }
    // The head's turn comes only when the side panel is gone and the carved face is seen.
    if (Player::seen("V1_SidePanel.png") || !Player::seen("V7_Pop1_UseFaceShap_%d.png")) return false;
    player.wait(0.6s);
    player.shot("headless");
    // The hand shows the way until the melon is first picked up.
    if (const Sprite* hand = Player::seen("Common_hand.png")) {
        const auto [from, to] = player.watchGlide(hand);
        player.carry(from, to);
    } else {
        player.carry(Player::where(Player::seen("V7WaterM_GreenWaterMeln_12.png")), origin + Point{805, 369});
    }
    return true;
}

void nextMove(Player& player) {
    // Names the pictures of the litter and scissors chores after the crop still on the field,
    // because those chores come round more than once.
    const std::string crop = Player::seen("V7WaterM_FrontLeaf_%d.png")  ? "front-leaves"
                             : Player::seen("V7WaterM_BackLeaf_%d.png") ? "back-leaves"
                                                                        : "old-melons";
    if (const Sprite* hand = Player::seen("head_click%d.png")) {
        player.shot("grown");
        return player.tap(*Player::tipOf(hand));
    }
    // The first chore whose turn it is makes its move.
    moveInLitter(player, crop + "-litter") || moveWithBroom(player) || moveWithScissors(player, crop) ||
        moveInGermHunt(player) || moveInPlanting(player, "V3_Pnl_Tool_3.png", "hoe", {-50, -100}, 20) ||
        moveInPlanting(player, "V3_Pnl_Tool_4.png", "seeds", {-50, -100}, 20) ||
        moveInPlanting(player, "V3_Pnl_Tool_5.png", "can", {100, -100}, 96) || moveInCarving(player) ||
        moveInScarecrow(player);
}

const Walkthrough kWalkthrough{7, "WaterMelonViewEnd", nextMove};

}  // namespace
}  // namespace farm
