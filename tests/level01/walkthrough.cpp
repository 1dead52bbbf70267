/*
 * Plays the first level one move at a time. For each move nextMove looks at what is on the screen,
 * chooses the stable or the yard and makes the first move that fits. Nothing is remembered between
 * moves, so play can be taken up again after an interruption at any point, with a tool still out
 * or a popup half done. The order of the checks matters: popups come before the things behind
 * them. Pictures are taken along the way.
 */
#include "player/walkthrough.h"

#include "levels/level01/horse_clean_view.h"

namespace farm {
namespace {

constexpr std::string_view kArrow = "common_ArrowIndication.png";
constexpr std::string_view kRing = "round_Indicator.png";
constexpr std::string_view kNail = "Horse_StufPop_Kil_Anim_%d.png";
constexpr Point kPanReach{-20, -20};  // of the dustpan's edge, from the finger

void shot(Player& player, const std::string& name) {
    player.shot(Player::isIn<HorseCleanView1>() ? "stable-" + name : name);
}

void shotAfter(Player& player, Time time, const std::string& name) {
    player.wait(time);
    shot(player, name);
}

// Ask this when the button exists, as at(0) throws on an empty list; the callers first look for
// the button or its popup.
bool isPressed(std::string_view button) { return Player::all(button).at(0)->opacity() == Inert; }

/// Where the finger goes for the working end, at `reach` from it, to come onto the point of a hint.
Point fingerFor(const Sprite* hint, Point reach = {}) { return Player::inWindow(*Player::tipOf(hint) - reach); }

/// Picks a thing up and carries it so that its working end, at `reach` from the finger, comes onto the hint that this
/// brings up. Returns whether there was one.
bool carryToHint(Player& player, const Sprite* thing, std::string_view hintPicture, const std::string& name,
                 Point reach = {}) {
    shot(player, name + "-ready");
    // The hint appears once the thing is held, so it is looked up after the press. If there is
    // none, the function returns with the finger still down.
    player.press(Player::where(thing));
    const Sprite* hint = Player::seen(hintPicture);
    if (!hint) return false;
    player.dragTo(lerp(player.finger(), fingerFor(hint, reach), 0.4F), 6);
    shot(player, name + "-in-hand");
    player.dragTo(fingerFor(hint, reach), 6);  // The arrow has bobbed meanwhile.
    return true;
}

/// The tool's icon if it is ready; or, after a touch that was cut off, the tool itself.
bool takeTool(Player& player, const std::string& tool) {
    const Sprite* icon = Player::ready("V1_PnlTool_" + tool + ".png");
    if (!icon && !Player::seen("V1_UseTool_" + tool + ".png")) return false;
    shot(player, tool + "-ready");
    player.press(icon ? Player::where(icon) : view().visibleSize().middle());
    // Taking a tool brings the yard closer, so places on the screen are read after this wait.
    player.wait(0.5s);
    return true;
}

/// Rubs every part that does not have the opacity `done` until it has, with the finger at `offset` from it.
void rubAll(Player& player, std::string_view picture, int done, const std::string& name, Point offset = {}) {
    const std::vector<Sprite*> parts = Player::all(picture);
    for (const Sprite* part : parts) {
        const Point at = part->parent()->toScene()(part->position()) + offset;
        player.rub(at, 170, [&] { return part->opacity() == done; });
        // The part was not finished within 170 moves, perhaps because the touch was cut off.
        // Giving up here lets the next move look at the screen afresh.
        if (part->opacity() != done) return;
        // One picture is taken, at the middle part: number 11 of 24, counted from 0, or the first
        // of 2.
        if (part == parts[(parts.size() - 1) / 2]) shot(player, name + "-at-work");
    }
    shotAfter(player, 0.4s, name + "-done");
}

void clearDung(Player& player, const Sprite* pan) {
    // The pan's first child is its load. While that is hidden the ring leads to the next poop;
    // once it shows, the arrow leads to where the pan is emptied.
    if (!pan->children().front()->visible()) {
        if (carryToHint(player, pan, kRing, "pan", kPanReach)) shotAfter(player, 0.3s, "scooping");
    } else if (carryToHint(player, pan, kArrow, "loaded-pan", kPanReach)) {
        shotAfter(player, 1.1s, "tipping");
    }
}

void catchGerm(Player& player) {
    const Sprite* germ = Player::seen("DogPop_Germ%d.png");
    if (!germ) return;
    shotAfter(player, 1s, "germs");
    // The germ's place is read after the wait, so the tap goes to where it is now and not to where
    // it was first seen.
    player.tap(Player::inWindow(Player::where(germ)));
    shotAfter(player, 0.3s, "germ-caught");
}

void dressLeg(Player& player) {
    const Sprite* tube = Player::ready("DogLeg_Pop_ThumbTube.png");
    if (tube || (tube = Player::ready("DogLeg_TubAnim_1.png"))) {
        if (carryToHint(player, tube, kRing, "tube")) shotAfter(player, 2.4s, "creaming");
    } else if (const Sprite* plaster = Player::ready("DogLeg_MovePlaster.png")) {
        shot(player, "leg-creamed");
        player.press(Player::where(plaster));
        // The outline becomes ready while the plaster is held, so it is sought after the press.
        const Sprite* outline = Player::ready("DogLeg_UsePlaster_%d.png");
        if (!outline) return;
        shot(player, "plaster-outline");
        player.dragTo(Player::where(outline));
        // An opacity other than Ready means that the plaster has stuck. Otherwise it is on its way
        // home and a later move tries again.
        if (plaster->opacity() != Ready) shotAfter(player, 0.6s, "leg-plastered");
    }
}

void nailShoe(Player& player) {
    if (const Sprite* bowl = Player::ready("Horse_StufPop_KilBowl_1.png")) {
        player.press(Player::where(bowl));
        for (const Sprite* nail : Player::allSeen(kNail)) {
            // Holes with the plain tint already have their nail. The others seen at this moment
            // are hints that still want one.
            if (nail->tint() == Color{}) continue;
            player.dragTo(lerp(player.finger(), Player::where(nail), 0.5F), 6);
            shot(player, "nail-in-hand");
            player.dragTo(Player::where(nail), 6);
        }
    } else if (const Sprite* hammer = Player::ready("Horse_StufPop_Hummer.png")) {
        shot(player, "nails-set");
        player.press(Player::where(hammer));
        // The finger stops at (80, 100) before the nail, because the hammer strikes away from the
        // finger, and then holds still while it works.
        player.dragTo(Player::where(Player::ready(kNail)) - Point{80, 100});
        shotAfter(player, 1.3s, "hammering");
    } else if (!Player::ready(kNail) && Player::seen(kNail)) {
        // Nails are seen but none is ready, so all are driven in and the popup needs time to
        // close.
        shotAfter(player, 2s, "nails-driven");
    }
}

void moveInStable(Player& player) {
    if (Player::seen("Horse_StufPop_Stuff.png")) return nailShoe(player);
    // Done has been pressed and the popup is closing, so there is no move to make.
    if (Player::seen("Popup_DoneBtn.png") && isPressed("Popup_DoneBtn.png")) return;
    if (moveInKnitting(player, 6)) return;
    if (const Sprite* shoe = Player::ready("Horse_MainThumb_1.png")) {
        carryToHint(player, shoe, kArrow, "shoe");
    } else if (const Sprite* blanket = Player::ready("Horse_MainThumb_2.png")) {
        carryToHint(player, blanket, kArrow, "blanket");
    } else if (const Sprite* hand = Player::seen("Common_hand.png"); hand && Player::ready("Horse_WaterBucker.png")) {
        shotAfter(player, 0.5s, "thirsty");
        // The moving hand shows the way: its path is watched and the bucket is then carried from
        // the same start to the same end.
        const auto [from, to] = player.watchGlide(hand);
        player.carry(from, to);
        shotAfter(player, 1.8s, "drinking");
        shotAfter(player, 2s, "drunk");
    } else if (const Sprite* arrow = Player::seen(kArrow)) {
        player.tap(fingerFor(arrow));  // Sends home a tool whose touch was cut off.
    }
}

void moveInYard(Player& player) {
    if (Player::seen("DogGerm_Hair.png")) return catchGerm(player);
    if (Player::seen("DogLeg_Popup.png")) return dressLeg(player);
    // The nest is closing after its button was pressed; touching anything now would not help.
    if (Player::seen("V1_NestPop_Nest.png") && isPressed("Popup_CloseBtn.png")) return;
    if (Player::seen("V1_NestPop_Nest.png") && Player::ready("V1_NestPop_BrushThumb_%d.png"))
        shotAfter(player, 1s, "nest");
    if (moveInPainting(player, "V1_NestPop_Egg.png", 7)) return;

    // Soap and pipe work on the same bubbles: the soap is done with one at Ready, the pipe at
    // Inert.
    if (takeTool(player, "Soap")) return rubAll(player, "Pig_Bubble.png", Ready, "Soap");
    if (takeTool(player, "WaterPipe")) return rubAll(player, "Pig_Bubble.png", Inert, "WaterPipe", {120, -120});
    if (takeTool(player, "TissuePaper")) return rubAll(player, "Dog_Nose_Dirt.png", 0, "TissuePaper", {0, -15});
    if (const Sprite* magnifier = Player::ready("V1_PnlTool_Megnifier.png")) {
        if (carryToHint(player, magnifier, kArrow, "magnifier")) shotAfter(player, 0.5s, "magnifier-on-dog");
    } else if (const Sprite* plaster = Player::ready("V1_PnlTool_PlasterThumb.png")) {
        carryToHint(player, plaster, kArrow, "plaster");
    } else if (const std::vector<Sprite*> hands = Player::allSeen("head_click%d.png"); !hands.empty()) {
        // Two hands mean that egg and horse both wait, and the first one found is taken; after
        // that one hand is left.
        shot(player, hands.size() == 2 ? "egg-and-horse" : "one-to-go");
        player.tap(fingerFor(hands.front()));
    } else if (const Sprite* arrow = Player::seen(kArrow)) {
        player.tap(fingerFor(arrow));
    }
}

void nextMove(Player& player) {
    if (const Sprite* pan = Player::ready("V1_Supdi.png")) return clearDung(player, pan);
    Player::isIn<HorseCleanView1>() ? moveInStable(player) : moveInYard(player);
}

// Nothing else here names this object; constructing it is what lets Walkthrough::of(1) find it.
const Walkthrough kWalkthrough{1, "AnimalCleanViewEnd", nextMove};

}  // namespace
}  // namespace farm
