/*
 * Plays level 2 from any step to its end, taking pictures on the way. nextMove keeps no state: on
 * each call it reads from the scene which popup is open and hands over to the helper for it, or to
 * moveInRoom when there is none. A helper makes one move, or returns early when what it needs is
 * not on show, and leaves the rest to the next call. That is why play can go on from wherever a
 * test, or a cancelled touch, has left the level.
 */
#include "player/walkthrough.h"

namespace farm {
namespace {

constexpr const char* kArrow = "common_ArrowIndication.png";
constexpr const char* kRing = "round_Indicator.png";
constexpr const char* kTapHand = "head_click%d.png";
constexpr Point kDustReach{0, 30};  // of a piece of dust, from the finger that carries it
constexpr const char* kHammer = "Horse_StufPop_Hummer.png";
constexpr const char* kColours = "V1_NestPop_BrushThumb_%d.png";

/// A point of the popup that `thing` is in.
Point inPopupOf(const Sprite* thing, Point design) { return thing->parent()->toScene()(design); }

/// Where the finger goes for the working end, at `reach` from it, to come onto the point of a hint.
Point fingerFor(const Sprite* hint, Point reach = {}) { return Player::inWindow(*Player::tipOf(hint) - reach); }

/// Shows the thing at rest, and on its way.
void bring(Player& player, const Sprite* thing, Point to, const std::string& name) {
    player.wait(0.5s);
    player.shot(name);
    player.press(Player::inWindow(Player::where(thing)));
    // Stops three tenths of the way for the picture: from x 200 to 600, that is at 320.
    player.dragTo(lerp(player.finger(), to, 0.3F), 6);
    player.shot(name + "-held");
    player.dragTo(to, 8);
    player.lift();
}

/// `ringed`: a ring shows where the tool is to work, once it is in hand.
void scrub(Player& player, const Sprite* tool, const Sprite* dirt, const std::string& name, bool ringed) {
    // With the tool in hand, rubs at the ring, or at the dirt itself when no ring is there, until
    // the dirt is gone.
    player.wait(0.3s);
    player.shot(name);
    player.press(Player::inWindow(Player::where(tool)));
    player.wait(0.4s);
    player.shot(name + "-held");
    const Sprite* ring = Player::seen(kRing);
    // Without its ring the right spot is unknown, so the move is given up and the next call starts
    // from what is then on show.
    if (ringed && !ring) return;
    const Point at = ring ? fingerFor(ring) : Player::where(dirt);
    player.rub(at, 50);
    player.shot(name + "-at-work");
    // With the 50 moves above, this allows 250, just enough for the drawer's second stain, which
    // takes 245.
    player.rub(at, 200, [&] { return dirt->opacity() == 0; });
    player.wait(0.3s);
    player.shot(name + "-done");
}

void clearDust(Player& player, const Sprite* piece) {
    player.wait(0.1s);
    player.shot("litter");
    // Each piece at rest has its ring. After a cancelled touch a piece is still held, with the bin's arrow, and any
    // touch carries it on.
    const Sprite* ring = Player::seen(kRing);
    if (!ring && !Player::seen(kArrow)) return;
    // A piece in hand has no ring, so the touch goes to the piece itself.
    player.press(ring ? fingerFor(ring) : Player::where(piece));
    // Looked up again, because the arrow to the bin may have appeared only with the press.
    const Sprite* arrow = Player::seen(kArrow);
    if (!arrow) return;
    // Halfway, for the picture. The reach is taken off because the piece is 30 above the finger:
    // for an arrow at y 200 the finger goes to 170.
    player.dragTo(lerp(player.finger(), fingerFor(arrow, kDustReach), 0.5F), 4);
    player.shot("litter-held");
    player.dragTo(fingerFor(arrow, kDustReach), 4);  // The arrow has bobbed meanwhile.
    player.wait(0.2s);
    player.shot("litter-in-bin");
}

void useTool(Player& player, const Sprite* icon, const std::string& name) {
    player.wait(0.5s);
    player.shot(name);
    player.press(Player::where(icon));
    // A spot away from the arrow, to wait out the zoom. A tool that is set down while the room is
    // still moving would just go back to its place.
    player.dragTo(inScene(280, 320), 4);
    player.wait(0.6s);
    const Sprite* arrow = Player::seen(kArrow);
    if (!arrow) return;
    player.shot(name + "-held");
    // The arrow's place is read only now, after the room has come to rest.
    player.dragTo(fingerFor(arrow));
    player.shot(name + "-set-down");
}

void mendFloor(Player& player, const Sprite* boards) {
    const Sprite* hammer = Player::ready(kHammer);
    // While the hammer is striking it is not ready, and there is nothing to do but let time pass.
    if (!hammer) return;
    bring(player, hammer, Player::where(boards), "floor");
    // One drop brings all five blows, so these waits only choose the moments for the pictures,
    // 0.8s and 3s after it.
    player.wait(0.8s);
    player.shot("floor-blow");
    player.wait(2.2s);
    player.shot("floor-done");
}

void glazeWindow(Player& player) {
    // The glue comes into play after the glass, so once it is ready no piece needs to be looked
    // for.
    if (const Sprite* glue = Player::ready("V2_WindowPop_ToolGlue.png"))
        return scrub(player, glue, Player::all("V2_WindowPop_Crack.png").at(0), "glazing", false);
    for (int number = 1; number <= 5; ++number) {
        const Sprite* piece = Player::ready(numbered("V2_WindowPop_Thumb_Crack_%d.png", number));
        // Piece and slot share their number. The slot is not visible until it is filled, so it has
        // to be found with `all`, not `seen`.
        const Sprite* slot = Player::all(numbered("V2_WindowPop_Use_Crack_%d.png", number)).at(0);
        // One piece a call. Pieces 1 and 2 are pictured as glass, 3 to 5 as more-glass.
        if (piece) return bring(player, piece, Player::where(slot), number < 3 ? "glass" : "more-glass");
    }
}

void sweepChimney(Player& player) {
    const Sprite* brush = Player::ready("V2_FirePop_MoveTool.png");
    if (!brush) return;
    player.wait(0.7s);
    player.shot("chimney");
    player.press(Player::inWindow(Player::where(brush)));
    // The brush must follow the pipe: right, up, right again and then up to the end. A straight
    // line would send it home. The bends are in the popup's units and are converted through the
    // brush's parent, so they hold in any window.
    for (const Point bend : {Point{369, 216}, {533, 220}, {551, 367}, {769, 358}})
        player.dragTo(inPopupOf(brush, bend));
    player.shot("chimney-climb");
    player.dragTo(inPopupOf(brush, {769, 469}));
    player.wait(1.1s);
    player.shot("chimney-egg");
}

void catchSpider(Player& player) {
    // After a catch the level ignores touches for a second, so an earlier tap would be wasted.
    player.wait(1s);
    player.shot("spiders");
    for (const char* picture : {"V2_Spier_Spider1.png", "V2_Spier_Spider2.png"}) {
        const Sprite* spider = Player::seen(picture);
        if (!spider) continue;
        player.tap(Player::inWindow(Player::where(spider)));
        // One spider a call; the next call finds the other.
        return player.shot("spider-caught");
    }
}

void cleanDrawer(Player& player) {
    if (const Sprite* front = Player::ready("V2_Pop_DirtDrawer_%d.png")) {
        player.wait(0.5s);
        player.shot(front->picture().ends_with("1.png") ? "drawer" : "drawer-clean");
        // Relies on a tapping hand being visible whenever the front is ready, as back() must not
        // be called on an empty list.
        return player.tap(fingerFor(Player::allSeen(kTapHand).back()));
    }
    for (const int number : {1, 2}) {
        const Sprite* dirt = Player::seen(numbered("V2_Pop_DrawerDirt_%d.png", number));
        const Sprite* icon = Player::ready(numbered("V2_DrawerPopThumb_%d.png", number));
        // After a cancelled touch it is still in hand, and its ring may have gone with the first rub.
        const Sprite* tool = icon ? icon : Player::seen(numbered("V2_DrawerPopUseTool_%d.png", number));
        // Only a tool freshly taken from its icon must have a ring. One still in hand is rubbed on
        // the dirt even without it.
        if (tool && dirt) return scrub(player, tool, dirt, number == 1 ? "towel" : "spray", icon != nullptr);
    }
}

// The pictures that are ready tell the stage: the leg comes first, then the bowl of nails, then
// the hammer on a nail.
void mendSofa(Player& player) {
    if (const Sprite* leg = Player::ready("V2_SofaPop_MovePayo.png")) {
        player.wait(0.5s);
        player.shot("sofa-leg");
        player.press(Player::where(leg));
        const Sprite* arrow = Player::seen(kArrow);
        if (!arrow) return;
        player.dragTo(lerp(player.finger(), fingerFor(arrow), 0.3F), 6);
        player.shot("sofa-leg-held");
        player.dragTo(fingerFor(arrow), 8);
        return player.lift();
    }
    if (const Sprite* bowl = Player::ready("Horse_StufPop_KilBowl_1.png"))
        return bring(player, bowl, inPopupOf(bowl, {530, 285}), "nails");
    const Sprite* hammer = Player::ready(kHammer);
    const Sprite* nail = Player::ready("V2_SofaPop_UseKil_1.png");
    // Both are needed: without a nail that is ready, the hammer has no target.
    if (!hammer || !nail) return;
    bring(player, hammer, Player::where(nail), "sofa-hammer");
    player.wait(0.95s);
    player.shot("sofa-blow");
}

void moveInRoom(Player& player) {
    for (const Sprite* piece : Player::allSeen("BedRoom_DustbinDust_%d.png"))
        if (piece->opacity() == Ready && piece->parent()->parent() == scenes().running())
            return clearDust(player, piece);
    // Declared as a string, since two plain literals could not be joined with +.
    for (const std::string tool : {"Hamor", "Glue", "ChimniTool", "Spider", "FrameTools"})
        if (const Sprite* icon = Player::ready("V2_PnlTools_" + tool + ".png"))
            return useTool(player, icon, "tool-" + tool);
    if (const Sprite* hand = Player::seen(kTapHand)) {
        player.shot(Player::ready("BedRoom_tableDrawer.png") ? "furniture" : "furniture-half-done");
        player.tap(fingerFor(hand));
    }
}

void nextMove(Player& player) {
    // Popups are tried before the room, whose sprites can still be found behind an open one.
    if (const Sprite* boards = Player::seen("V2_FloorPop_FloorAnim_%d.png")) return mendFloor(player, boards);
    if (Player::seen("V2_WindowPop_Glass.png")) return glazeWindow(player);
    if (Player::seen("V2_FirePop_Pipe.png")) return sweepChimney(player);
    if (Player::seen("V2_Spier_Web.png")) return catchSpider(player);
    if (Player::seen("V2_Popup_Tabel.png")) return cleanDrawer(player);
    if (Player::seen("V2_SofaPop_Upar.png")) return mendSofa(player);
    // Once the painting is finished its close button is inert. `all` finds the button even while
    // it is hidden.
    const bool painted = Player::all("Popup_CloseBtn.png").at(0)->opacity() == Inert;
    if (!painted && Player::seen("V2_PopupWhitePart.png") && Player::ready(kColours)) {
        player.wait(1.7s);
        player.shot("painting");
    }
    // moveInPainting tells whether it made a move; if not, the room gets its turn. After the
    // painting is done it is not asked at all.
    if (painted || !moveInPainting(player, "V2_PopupWhitePart.png", 7)) moveInRoom(player);
}

const Walkthrough kWalkthrough{2, "BedRoomCleanViewEnd", nextMove};

}  // namespace
}  // namespace farm
