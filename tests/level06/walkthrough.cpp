/*
 * Plays level 6 one move at a time. Each call of nextMove looks at what is ready or seen on the
 * screen, makes the one move that fits and takes pictures on the way. No progress is kept between
 * calls, so a test can stop the play anywhere, act by itself and let it go on. Several moves end
 * with the finger still down, and a later tap or press ends that hold.
 */
#include "player/walkthrough.h"

#include <algorithm>

namespace farm {
namespace {

constexpr std::string_view kRings = "V6_PnlTool_Ring_%d.png";
constexpr std::string_view kColours = "V6_PnlTool_Color_%d.png";

/// Returns whether the tool was ready and is now in hand.
bool pickUp(Player& player, std::string_view icon, const std::string& step) {
    const Sprite* ready = Player::ready(icon);
    if (!ready) return false;
    player.shot(step + "-ready");
    player.press(Player::where(ready));
    // One frame passes so that the press can take effect. The icon hides once its tool is in hand,
    // so an icon that still shows means the press was not taken and nextMove tries the next tool.
    player.frame();
    return !ready->visible();
}

/// A tool whose release got lost is still in hand, and any tap sends it home.
void dropWhateverIsHeld(Player& player) { player.tap(Player::inWindow({view().visibleSize().width / 2, 30})); }

void wash(Player& player, const std::string& step, Point fingerFromBubble, int goal) {
    for (int number = 0; const Sprite* bubble : Player::all("Pig_Bubble.png")) {
        const auto done = [&] { return bubble->opacity() == goal; };
        player.rub(Player::where(bubble) + fingerFromBubble, 40, done);
        // If 40 moves did not finish the bubble, the tool is no longer working, so the rest is
        // left to a later call. Bubbles that have already reached the goal satisfy the condition
        // and are passed over.
        if (!done()) return;
        if (++number != 62) continue;
        player.wait(0.7s);
        player.shot(step);
    }
    player.wait(0.3s);
    player.shot(step + "-done");
}

/// The pumps, the bottle and the can work where the finger is, which goes to the arrow's point.
void carryToArrow(Player& player, const std::string& step) {
    const Sprite* arrow = Player::seen("common_ArrowIndication.png");
    if (!arrow) return;
    // Stops at 40 percent of the way for a picture of the tool in hand, before the finger goes on
    // to the arrow's point and stays there.
    player.dragTo(lerp(player.finger(), *Player::tipOf(arrow), 0.4F), 4);
    player.shot(step + "-in-hand");
    player.dragTo(*Player::tipOf(arrow));
}

// Takes a single screw, because the drill works on one at a time and goes home afterwards.
// nextMove comes back here until no screws are left.
void unscrew(Player& player) {
    const Sprite* ring = Player::seen("round_Indicator.png");
    if (!ring) return;
    player.shot("drill-in-hand");
    constexpr Point kBit{50, 60};
    player.moveTo(*Player::tipOf(ring) - kBit);
    player.wait(1s);
    player.shot("drilling");
}

void weld(Player& player) {
    constexpr std::string_view kCracks = "V6_Tractor_WeldingCrack_%d.png";
    constexpr Point kFlame{-100, 60};
    player.shot("welder-in-hand");
    // A ring goes as soon as the flame reaches its crack, so their places are taken first.
    std::vector<Point> rings;
    for (const Sprite* ring : Player::allSeen("round_Indicator.png")) rings.push_back(*Player::tipOf(ring));
    for (const Point ring : rings) {
        // A crack counts as welded when none that is still seen lies within 30 of the place where
        // its ring was, so the check needs no crack number.
        const auto welded = [ring] {
            return std::ranges::none_of(Player::allSeen(kCracks),
                                        [&](const Sprite* crack) { return distance(Player::where(crack), ring) < 30; });
        };
        // A crack takes 82 moves. The first 40 leave it half done for the picture, and the next
        // call may use up to 200 but stops as soon as the crack is gone.
        player.rub(ring - kFlame, 40, welded);
        player.shot("welding");
        player.rub(ring - kFlame, 200, welded);
    }
}

void tapWhereTheHandPoints(Player& player) {
    const std::array<std::pair<const char*, const char*>, 3> targets{{{"V6_UseTool_OilPump_Hendle.png", "oil-pump"},
                                                                      {"V6_UseTool_AirPumpHandle.png", "tyre-pump"},
                                                                      {"V6_Tractor_BrokenMiror.png", "mirror"}}};
    for (const auto& [picture, step] : targets) {
        if (!Player::ready(picture)) continue;
        player.shot(std::string(step) + "-waits");
        // Taps where the hand's tip points and not the middle of the target, which also checks
        // that the hand points at something that responds.
        player.tap(*Player::tipOf(Player::seen("head_click%d.png")));
        player.wait(0.5s);
        player.shot(std::string(step) + "-tapped");
    }
}

void choose(Player& player, std::string_view list, int number, const std::string& step) {
    player.shot(step + "-list");
    // With video badges on the list, number 2 can be had without a video, while a badged entry
    // would open an offer and hold up the play.
    pickFromList(player, list, Player::seen("KV_video_bt.png") ? 2 : number);
    player.wait(0.3s);
    player.shot(step + "-chosen");
    player.wait(1.3s);
}

void spray(Player& player, const Sprite* bottle) {
    // The paint lands up and to the right of the finger, so the sweeps are shifted by (-65, -100).
    // The first one runs from (-315, -40) to (55, -40), seen from the middle of the body.
    const Point body = Player::where(Player::seen("V6_Tractor_BodyColor_%d.png")) - Point{65, 100};
    player.shot("spray-ready");
    player.press(Player::where(bottle));
    for (const int height : {60, 0, -60}) {
        player.dragTo(body + Point{-250, height}, 6);
        player.dragTo(body + Point{120, height}, 20);
    }
    player.wait(0.5s);
    player.shot("spraying");
}

void nextMove(Player& player) {
    if (const Sprite* can = Player::ready("V6_OilPop_PnlTool.png")) {
        player.shot("can-ready");
        player.press(Player::where(can));
        player.wait(0.6s);
        carryToArrow(player, "can");
        player.wait(2s);
        return player.shot("pouring");
    }
    // Done is asked for before the bottle and the lists, since it shows together with them. Asked
    // for later, it would never be reached, and the play would spray or choose again and again.
    if (const Sprite* done = Player::ready("Popup_DoneBtn.png")) {
        player.shot(Player::seen(kRings) ? "rings-fitted" : "sprayed");
        return player.tap(done);
    }
    if (const Sprite* bottle = Player::ready("V6_UseTool_SprayBottol_%d.png")) return spray(player, bottle);
    if (Player::ready(kRings)) return choose(player, kRings, 4, "ring");
    if (Player::ready(kColours)) return choose(player, kColours, 3, "colour");
    if (Player::seen("head_click%d.png")) return tapWhereTheHandPoints(player);

    if (pickUp(player, "V6_PnlTool_Soap.png", "soap")) return wash(player, "soaping", {}, 255);
    if (pickUp(player, "V1_PnlTool_WaterPipe.png", "water")) return wash(player, "rinsing", {100, -50}, 0);
    if (pickUp(player, "V6_PnlTool_OilPump.png", "oil-pump")) return carryToArrow(player, "oil-pump");
    if (pickUp(player, "V6_PnlTool_Dhrill.png", "drill")) return unscrew(player);
    if (pickUp(player, "V6_PnlTool_AirPump.png", "tyre-pump")) return carryToArrow(player, "tyre-pump");
    if (pickUp(player, "V6_PnlTool_Welding.png", "welder")) return weld(player);
    if (pickUp(player, "V6_PnlTool_OilBottol.png", "oil")) return carryToArrow(player, "oil");
    dropWhateverIsHeld(player);
}

const Walkthrough kWalkthrough{6, "TractorViewEnd", nextMove};

}  // namespace
}  // namespace farm
