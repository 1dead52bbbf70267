/*
 * Plays level 9 by offering each move to the chores in turn. They are chained with ||, so the
 * first to return true ends the search, and a chore returns true whenever the turn is its own,
 * even if it could do little with it. Whose turn it is comes from the pictures alone, so the order
 * of the chain matters where several tools could be ready at once. Shared chores come from
 * chores.h, and the offsets below bring a tool's working end to its mark.
 */
#include "player/walkthrough.h"

#include "player/chores.h"

namespace farm {
namespace {

// Where the working end of what is in hand lies from the finger.
constexpr Point kLitterLift{0, 30};
constexpr Point kNeedlePoint{-30, 129};
constexpr Point kSewingPoint{130, 30};  // of the needle in the popup, turned on its side
constexpr Point kScoopLip{-49, -13};
constexpr Point kJugSpout{-100, -100};

bool moveWithMango(Player& player) {
    const Sprite* mango = Player::ready("V9_MengoInBottom.png");
    if (!mango) return false;
    player.wait(0.4s);
    player.shot("mangoes");
    // The hand shows the first mango's way, and then no more.
    const Sprite* hand = Player::seen("Common_hand.png");
    const auto [from, to] = hand ? player.watchGlide(hand)
                                 : std::pair{Player::where(mango), Player::where(Player::seen("V9_MengoOnStall.png"))};
    player.press(from);
    // The finger stays down here; this function does not let the mango go.
    player.dragTo(to);
    return true;
}

bool moveWithTissue(Player& player) {
    if (!takeIfReady(player, "V1_PnlTool_TissuePaper.png")) return false;
    // The rings are listed once below, so they need a frame to appear after the press. One that
    // came later would be missed in this move.
    player.frame();
    player.shot("tissue");
    for (const Sprite* ring : Player::allSeen("round_Indicator.png")) {
        player.dragTo(*Player::tipOf(ring));
        // Together with the second rub this makes 125 moves, just over the 123 that the level's
        // test counts for a spot.
        player.rub(player.finger(), 50);
        player.shot("wiping");
        player.rub(player.finger(), 75);
    }
    return true;
}

bool moveInStitching(Player& player) {
    if (!Player::seen("V9_Popup_Cloth_%d.png")) return false;
    // An open popup claims the move even when the needle cannot be taken, so that no later chore
    // reaches past it.
    if (!takeIfReady(player, "V9_UseTool_Niddle.png")) return true;
    player.shot("torn");
    // The marker is looked up anew for each stitch, and the loop ends when none shows. Stitches
    // come half a second apart, so the needle must not be hurried between markers.
    for (int stitch = 1; const Sprite* marker = Player::seen("V9_Popup_Cloth_Stickes.png"); ++stitch) {
        player.dragTo(Player::where(marker) - kSewingPoint, 35);
        if (stitch == 2) player.shot("stitching");
    }
    player.shot("stitched");
    return true;
}

bool moveWithStoredTool(Player& player, std::string_view icon, const std::string& name, Point workingEnd) {
    if (!takeIfReady(player, icon)) return false;
    // Moves the tool aside first, so that the shot shows it in hand before it reaches the arrow.
    player.dragTo(player.finger() + Point{110, 0}, 4);
    player.shot(name);
    // The result is not used: even without an arrow the tool has been taken, and the move counts
    // as made.
    dragToArrow(player, workingEnd);
    player.wait(1.6s);
    player.shot(name + "-arrived");
    return true;
}

bool moveWithJug(Player& player) {
    if (!takeIfReady(player, "V3_Pnl_Tool_5.png")) return false;
    player.shot("jug");
    if (!dragToArrow(player, kJugSpout)) return true;
    // Soaking also needs 123 moves, and 50 + 75 covers them.
    player.rub(player.finger(), 50);
    player.shot("soaking");
    player.rub(player.finger(), 75);
    return true;
}

bool moveInPuzzle(Player& player) {
    if (!Player::seen("V9_BoardPop_BackPart.png")) return false;
    for (int number = 1; number <= 5; ++number) {
        const std::string piece = numbered("V9_BoardPop_ThumbPart_%d.png", number);
        if (!Player::ready(piece)) continue;
        player.wait(0.5s);
        player.shot(numbered("puzzle-%d", number));
        takeIfReady(player, piece);
        // The piece's place on the board is hidden until it is filled, so it is looked up with all
        // instead of seen.
        player.dragTo(Player::where(Player::all(numbered("V9_BoardPop_UsePart_%d.png", number)).at(0)));
        player.wait(0.85s);
        if (number == 5) player.shot("puzzle-done");
        // One piece is laid per move; the next call finds the lowest number that is still ready.
        break;
    }
    return true;
}

void nextMove(Player& player) {
    // Comes before the chores, so a tapping hint is answered before any tool is touched.
    if (const Sprite* hand = Player::seen("head_click%d.png")) {
        player.shot("broken-board");
        return player.tap(*Player::tipOf(hand));
    }
    // The first chore whose turn it is makes its move.
    moveInLitter(player, "litter", kLitterLift) || moveWithMango(player) || moveWithBroom(player) ||
        moveWithScissors(player, "leaves") || moveWithTissue(player) || moveInStitching(player) ||
        moveWithStoredTool(player, "V9_PnlTool_Niddle.png", "needle", kNeedlePoint) ||
        moveWithStoredTool(player, "V9_PnlTool_Sand.png", "sand", kScoopLip) || moveWithJug(player) ||
        moveInPuzzle(player);
}

const Walkthrough kWalkthrough{9, "VegStoreViewEnd", nextMove};

}  // namespace
}  // namespace farm
