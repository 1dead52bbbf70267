/*
 * Plays level 3 one move at a time, choosing each move from the pictures that show at that moment.
 * nextMove tries an open popup first, then a repair marked by a hand, then a ready field tool, and
 * passes the work to a helper that presses, drags and takes named shots. No progress is stored
 * here, so each call works out afresh how far the level has come. freeHeldTool is the closing tap
 * for turns that may leave a tool in hand.
 */
#include "player/walkthrough.h"

namespace farm {
namespace {

constexpr std::string_view kArrow = "common_ArrowIndication.png";
constexpr std::string_view kPickets = "V3_Fence_ThumbFence_%d.png";

// A node's position is given in its parent's space, so it is the parent that converts it to the
// scene. The node must have a parent.
Point placeOf(const Node* node) { return node->parent()->toScene()(node->position()); }

/// Takes `thing` until its working end, at `reach` from the finger, is on the point of the first arrow that then shows.
bool carryToArrow(Player& player, const Sprite* thing, Point reach, const std::string& name) {
    // The press has to come first, since the arrow is looked for only once the thing is held.
    // Neither result lifts the finger here, so a caller can go on from player.finger().
    player.press(Player::where(thing));
    const Sprite* arrow = Player::seen(kArrow);
    if (!arrow) return false;
    // Half of the way, for a shot with the thing in hand. The finger's goal is the tip minus the
    // reach: with the finger at (100, 100), a tip at (300, 200) and a reach of (0, -50), the goal
    // is (300, 250) and this drag stops at (200, 175).
    player.dragTo(lerp(player.finger(), *Player::tipOf(arrow) - reach, 0.5), 6);
    player.shot(name);
    player.dragTo(Player::inWindow(*Player::tipOf(arrow) - reach), 6);
    return true;
}

void pickStone(Player& player, const Sprite* icon) {
    player.shot("stones");
    // A stone whose parent is itself a sprite is passed over. The first other one ends the loop,
    // so a call fetches one stone at most.
    for (const Sprite* stone : Player::allSeen("V3_Stone_%d.png"))
        if (!dynamic_cast<Sprite*>(stone->parent()))
            return player.carry(Player::where(icon), Player::where(stone) + Point{20, 20});
}

void binStone(Player& player, const Sprite* picker) {
    player.wait(0.3s);
    player.shot("stone-on-picker");
    if (!carryToArrow(player, picker, {-20, -20}, "stone-to-bin")) return;
    player.wait(1.15s);
    player.shot("stone-in-bin");
}

void manure(Player& player, const Sprite* icon) {
    if (!carryToArrow(player, icon, {}, "manure-in-hand")) return;
    player.wait(3s);
    player.shot("manure-pouring");
}

void hoe(Player& player, const Sprite* hoe) {
    // The V3_Dhul.png pictures still showing give the row: 4 mean row 1, and 1 means row 4. The
    // subtraction is unsigned, so it relies on there being no more than 5.
    const std::string row = std::to_string(5 - Player::allSeen("V3_Dhul.png").size());
    player.wait(0.5s);
    player.shot("hoe-on-row-" + row);
    // On the first row a hand shows how to drag the hoe up the row.
    if (const Sprite* hand = Player::seen("Common_hand.png")) {
        const auto [from, to] = player.watchGlide(hand);
        player.press(from);
        player.dragTo(to);
    } else {
        player.press(Player::where(hoe));
    }
    const auto done = [&] { return hoe->opacity() != Ready; };
    // Both rubs stop early once the hoe is no longer Ready. The split after at most 95 moves puts
    // the shot in mid-row, and together they allow 295.
    player.rub(player.finger(), 95, done);
    player.shot("hoeing-row-" + row);
    player.rub(player.finger(), 200, done);
}

void sow(Player& player, const Sprite* icon) {
    player.shot("hoed");
    player.press(Player::where(icon));
    for (const Sprite* furrow : Player::allSeen("V3_DhulLine_%d.png")) {
        player.dragTo(Player::where(furrow) + Point{50, 130}, 20);
        player.rub(player.finger(), 20);
        if (Player::allSeen("V3_Seed.png").size() == 2) player.shot("sowing");
    }
}

void water(Player& player, const Sprite* icon) {
    player.shot("sown");
    player.press(Player::where(icon));
    // An icon that still shows after the press is taken to mean that the can is not in hand.
    if (icon->visible()) return;
    // The list is made before the watering starts, so seeds that vanish on the way do not disturb
    // the loop. Each seed gets at most 60 + 120 = 180 moves, and its vanishing cuts them short.
    for (const Sprite* seed : Player::allSeen("V3_Seed.png")) {
        const auto grown = [&] { return !seed->visible(); };
        player.dragTo(Player::where(seed) + Point{-100, 130});
        player.rub(player.finger(), 60, grown);
        if (Player::allSeen("V3_Seed.png").size() == 2) player.shot("watering");
        player.rub(player.finger(), 120, grown);
    }
}

void cutGrass(Player& player, const Sprite* icon) {
    if (!carryToArrow(player, icon, {35, 40}, "cutter-in-hand")) return;
    player.rub(player.finger(), 50);
    player.shot("cutting");
    player.rub(player.finger(), 130, [] { return !Player::seen("V3_Grass_1.png"); });
}

void setHoeDown(Player& player, const Sprite* icon) { carryToArrow(player, icon, {0, -50}, "hoe-in-hand"); }

// Makes one move with the first ready thing in table order. True means that a thing was ready, not
// that its move came off: binStone may find no arrow and give up, and nextMove still counts the
// turn as played.
bool moveInField(Player& player) {
    using Move = void (*)(Player&, const Sprite*);
    constexpr std::array<std::pair<const char*, Move>, 8> kMoves{{{"V3_Pnl_Tool_1.png", pickStone},
                                                                  {"V3_Use_Tool_1.png", binStone},
                                                                  {"V3_Pnl_Tool_2.png", manure},
                                                                  {"V3_Pnl_Tool_3.png", setHoeDown},
                                                                  {"V3_Use_Tool_3.png", hoe},
                                                                  {"V3_Pnl_Tool_4.png", sow},
                                                                  {"V3_Pnl_Tool_5.png", water},
                                                                  {"V3_Pnl_Tool_6.png", cutGrass}}};
    for (const auto& [picture, move] : kMoves) {
        const Sprite* thing = Player::ready(picture);
        if (!thing) continue;
        move(player, thing);
        return true;
    }
    return false;
}

/// A tool whose release went unheard goes home at the end of the next touch.
void freeHeldTool(Player& player) { player.tap(Player::inWindow({view().visibleSize().width / 2, 5})); }

/// The part with this number if it is ready, or null.
const Sprite* readyPart(std::string_view thumbs, int part) {
    if (thumbs != kPickets || part < 4) return Player::ready(numbered(thumbs, part));
    // The last two pickets share a picture. Each is known by its place on the panel.
    for (const Sprite* thumb : Player::allSeen(numbered(thumbs, 4)))
        if (thumb->opacity() == Ready && distance(thumb->position(), part == 4 ? Point{413, 113} : Point{689, 112}) < 1)
            return thumb;
    // Also reached while a picket is away from its panel place: at (413, 120), part 4 is 7 units
    // off and does not match.
    return nullptr;
}

/// Carries the first ready part to where `targetOf` its number is.
void fitPart(Player& player, const std::string& name, std::string_view thumbs, const Sprite* (*targetOf)(int)) {
    for (int part = 1; part <= 5; ++part) {
        const Sprite* thumb = readyPart(thumbs, part);
        if (!thumb) continue;
        player.wait(0.6s);
        player.shot(name + (part < 4 ? "-broken" : "-half-mended"));
        player.carry(Player::where(thumb), placeOf(targetOf(part)));
        player.wait(0.9s);
        // The picture name is a pattern here, so this asks whether any part is still left to fit.
        if (!Player::ready(thumbs)) player.shot(name + "-parts-in");
        return;
    }
    freeHeldTool(player);
}

/// The eraser's working end, at `reach` from the finger, wipes back and forth over the ring that shows on the coat.
void wipe(Player& player, const Sprite* icon, Point reach, const std::string& name) {
    player.shot(name + "-ready");
    player.press(Player::where(icon));
    const Sprite* ring = Player::seen("round_Indicator.png");
    if (icon->visible() || !ring) return;
    const Point coat = *Player::tipOf(ring) - reach;
    // Five strokes at most, at y = -110, -50, 10, 70 and 130. The flip of side starts each where
    // the last ended: the first runs from x -170 to 170, the second from 170 back to -170. The
    // loop stops early when the eraser is no longer Ready.
    for (int side = 1, y = -110; y <= 130 && icon->opacity() == Ready; y += 60, side = -side) {
        player.dragTo(coat + Point{-170 * side, y}, 4);
        player.dragTo(coat + Point{170 * side, y});
        if (y == -50) player.shot(name + "-at-work");
    }
    player.wait(0.9s);
    player.shot(name + "-done");
}

void mendWall(Player& player) {
    if (const Sprite* trowel = Player::ready("V3_PopWall_PnlTool_1.png")) {
        player.wait(0.6s);
        player.press(Player::where(trowel));
        player.dragTo(player.finger() + Point{0, 120}, 4);
        player.shot("trowel-in-hand");
        if (const Sprite* ring = Player::seen("round_Indicator.png")) player.dragTo(*Player::tipOf(ring));
        player.wait(1.5s);
        return player.shot("cementing");
    }
    if (const Sprite* icon = Player::ready("V3_PopWall_PnlTool_2.png")) return wipe(player, icon, {}, "eraser-1");
    // This eraser works 70 above the finger, so the finger keeps 70 below the ring.
    if (const Sprite* icon = Player::ready("V3_PopWall_PnlTool_3.png")) return wipe(player, icon, {0, 70}, "eraser-2");
    fitPart(player, "wall", "V3_PopWall_ThumbBrick_%d.png",
            [](int part) -> const Sprite* { return Player::all(numbered("V3_PopWall_UseBrick_%d.png", part)).at(0); });
}

void nextMove(Player& player) {
    // The targets share one picture name, so a picket finds its own by order: part 1 is at index
    // 0.
    if (Player::seen("V3_Fence_Popup.png"))
        return fitPart(player, "fence", kPickets,
                       [](int part) -> const Sprite* { return Player::all("V3_FenceMove.png").at(part - 1); });
    if (Player::seen("V3_PipePopup.png"))
        return fitPart(player, "pipe", "V3_PipePopup_ThumbItm_%d.png", [](int part) -> const Sprite* {
            return Player::all(numbered("V3_PipePopup_MoveItm_%d.png", part)).at(0);
        });
    if (Player::seen("V3_PopWall_BackPart.png")) {
        mendWall(player);
    } else if (const std::vector<Sprite*> hands = Player::allSeen("head_click%d.png"); !hands.empty()) {
        // Three hands in sight give the name repairs-3-left. Only the first is tapped, and the
        // return keeps the closing tap below from following it.
        player.shot(numbered("repairs-%d-left", static_cast<int>(hands.size())));
        return player.tap(*Player::tipOf(hands.front()));
    } else if (moveInField(player)) {
        return;
    }
    freeHeldTool(player);
}

const Walkthrough kWalkthrough{3, "FarmView3End", nextMove};

}  // namespace
}  // namespace farm
