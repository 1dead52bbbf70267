/*
 * Plays level 8 one move at a time: nextMove looks at what the scene shows and hands over to the
 * routine for that stage. Popups, hints and tool icons are tried in a fixed order, and a tool's
 * routine runs only once take has pulled the tool out over the water. The routines steer by the
 * offsets in tips.h, so that the tool's tip and not the finger lands on the target. No stage is
 * remembered between moves; nextMove reads it afresh from the pictures.
 */
#include "player/walkthrough.h"

#include "level08/tips.h"

namespace farm::level08 {
namespace {

constexpr std::string_view kArrow = "common_ArrowIndication.png";
constexpr std::string_view kColours = "V1_NestPop_BrushThumb_%d.png";

/// Where the window shows a point of the pond.
Point inPond(Point spot) { return Player::all("V8_BG_1.png").at(0)->parent()->toScene()(spot); }

/// Takes the tool out over the water left of the net, if its icon is ready and gives way.
bool take(Player& player, std::string_view picture, const std::string& name) {
    const Sprite* icon = Player::ready(picture);
    if (!icon) return false;
    player.shot(name + "-ready");
    player.press(Player::where(icon));
    // An icon that stays visible has not given way, so nextMove goes on to the next tool.
    if (icon->visible()) return false;
    player.dragTo(inPond({590, 80}), 4);
    player.wait(0.6s);
    player.shot(name + "-in-hand");
    return true;
}

// Without an arrow the finger stays where it is and the answer is false.
bool goToArrow(Player& player, Point tip) {
    const Sprite* arrow = Player::seen(kArrow);
    if (arrow) player.dragTo(aim(tip, arrow));
    return arrow != nullptr;
}

void cut(Player& player) {
    goToArrow(player, kBlades);
    // The finger rests at the arrow throughout, for 3 x 2 s + 1.1 s = 7.1 s of waiting in all.
    for (const char* name : {"snip-1", "snip-2", "snip-3"}) {
        player.wait(2s);
        player.shot(name);
    }
    player.wait(1.1s);
    player.shot("net-falls");
}

void weld(Player& player) {
    while (const Sprite* ring = Player::seen("round_Indicator.png")) {
        const Point spot = aim(kFlame, ring);
        player.moveTo(spot);
        player.rub(spot, 30);
        player.shot("welding");
        player.rub(spot, 55);
        // A ring that outlasts 30 + 55 moves ends the turn; otherwise the loop could go on forever
        // over the same ring.
        if (ring->visible()) return;
    }
}

void stroke(Player& player, const Sprite* hint) {
    player.shot("pump-set-down");
    player.tap(*Player::tipOf(hint));
    player.wait(0.6s);
    player.shot("pumping");
}

void scoop(Player& player) {
    for (int number = 1; number <= 4; ++number) {
        const Sprite* clump = Player::all(numbered("V8_Net_Dust_%d.png", number)).at(0);
        if (!clump->visible()) continue;
        player.dragTo(aim(kScoop, clump), 6);
        // Rubbing stops as soon as the clump is gone, or after 40 moves if it stays.
        player.rub(player.finger(), 40, [&] { return !clump->visible(); });
        player.shot(numbered("scooped-%d", number));
    }
}

void pluck(Player& player) {
    if (!goToArrow(player, kJaws)) return;
    // The number follows the sound's count: after five plays the shot is plucking-1.
    player.shot(numbered("plucking-%d", player.timesPlayed("Web_Clean.mp3") - 4));
    goToArrow(player, kJaws);
}

void moveInPopup(Player& player) {
    if (const Sprite* sheet = Player::ready("V8_Boat_Fold_%d.png")) {
        player.wait(0.6s);
        // Character 13 of V8_Boat_Fold_3.png is its digit, which gives fold-3; only one digit is
        // taken.
        player.shot("fold-" + sheet->picture().substr(13, 1));
        if (const Sprite* hand = Player::seen("Common_hand.png")) {
            const auto [from, to] = player.watchGlide(hand);
            player.carry(from, to);
        }
    } else if (const Sprite* done = Player::ready("Popup_DoneBtn.png")) {
        player.tap(done);
    } else if (Player::ready(kColours) && !Player::all("Popup_DoneBtn.png").at(0)->visible()) {
        // Reached only while the Done button is hidden. A button that is visible but not yet ready
        // leads to no move.
        player.shot("colours");
        pickFromList(player, kColours, LockManage ? 2 : 7);
        player.wait(0.5s);
        player.shot("coloured");
    }
}

void nextMove(Player& player) {
    if (Player::seen("Popup_Box.png")) return moveInPopup(player);
    if (const Sprite* hint = Player::seen("head_click%d.png")) return stroke(player, hint);
    if (take(player, "V3_Pnl_Tool_6.png", "cutter")) return cut(player);
    if (take(player, "V6_PnlTool_Welding.png", "welder")) return weld(player);
    // The pump is only brought to the arrow, with no offset from the finger. The tapping is left
    // to stroke, in a later move that finds the hint.
    if (take(player, "V8_Pnl_OilPumppng.png", "pump")) return void(goToArrow(player, {}));
    if (take(player, "V8_Pnl_Dust_Net.png", "net")) return scoop(player);
    if (take(player, "V8_Pnl_Pucker.png", "plucker")) return pluck(player);
    if (const Sprite* paper = Player::ready("V8_Pnl_Paper.png")) {
        player.shot("paper-ready");
        return player.tap(paper);
    }
    player.tap(inScene(600, 600));  // Lets go of a tool that a cancelled touch has left in the air.
}

const Walkthrough kWalkthrough{8, "FishViewEnd", nextMove};

}  // namespace
}  // namespace farm::level08
