/*
 * Plays a level by asking its Walkthrough for one move at a time until the level's end event has
 * been logged once more. Walkthroughs enter themselves in a table by number as they are
 * constructed, and `of` finds them there. A move keeps nothing between turns, and the loop lifts
 * the finger after it. The popup helpers are pieces for such moves; PlayThrough runs one whole
 * play and checks what it left behind.
 */
#include "player/walkthrough.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "screens/level_table.h"
#include "screens/loading_screen.h"

namespace farm {
namespace {

// Built on the first call, so a Walkthrough defined at namespace scope in another source file can
// register before main, whatever the order of initialisation.
std::map<int, const Walkthrough*>& walkthroughs() {
    static std::map<int, const Walkthrough*> known;
    return known;
}

// The chosen thumbnail is Inert while another is Ready; when none is Ready, Inert says nothing
// about the choice.
bool isChosen(std::string_view pictures, int number) {
    return Player::all(numbered(pictures, number)).at(0)->opacity() == Inert && Player::ready(pictures);
}

}  // namespace

Walkthrough::Walkthrough(int number, std::string event, void (*move)(Player&))
    : level(number), endEvent(std::move(event)), nextMove(move) {
    // The table keeps this address, so the object must stay in place for as long as `of` may be
    // asked for it.
    walkthroughs()[level] = this;
}

const Walkthrough& Walkthrough::of(int level) { return *walkthroughs().at(level); }

void Walkthrough::playUntil(Player& player, const std::function<bool()>& condition) const {
    // The limit is 900 seconds of the player's own clock, looked at between moves. If the
    // condition holds at the start, no move is made.
    for (const Time limit = player.now() + 900s; !condition(); player.wait(0.2s)) {
        if (player.now() > limit) {
            player.shot("stuck");
            throw std::runtime_error(numbered("level %d is stuck", level));
        }
        if (const Sprite* declineVideo = Player::seen("KV_close_btn.png"))
            player.tap(declineVideo);
        else
            nextMove(player);
        // A move may leave the finger down, as the rubbing in moveInKnitting does.
        player.lift();
    }
}

void Walkthrough::playToEnd(Player& player) const {
    // Counted from here, so a second play of the level in the same game waits for its own end.
    const int before = timesEnded(player);
    playUntil(player, [&] { return timesEnded(player) > before; });
}

void pressNext(Player& player) {
    player.wait(5.5s);
    player.tap(Player::seen("NextBtn.png"));
}

void playOneRound(Player& player, const std::function<void(int)>& onEntering) {
    for (int level = 1; level <= kLevelCount; ++level) {
        onEntering(level);
        Walkthrough::of(level).playToEnd(player);
        pressNext(player);
        player.waitUntil(std::not_fn(Player::isIn<LoadingScreen>));
    }
}

void pickFromList(Player& player, std::string_view pictures, int number) {
    const Sprite* thumbnail = Player::all(numbered(pictures, number)).at(0);
    const Node* list = thumbnail->parent()->parent();
    const auto place = [&] { return thumbnail->toScene()(thumbnail->middle()); };
    for (int drags = 0; drags < 12; ++drags) {
        // The thumbnail must lie 30 units inside each edge of the list: in one 200 wide, from 30
        // to 170.
        if (Rect{{30, 30}, {list->size().width - 60, list->size().height - 60}}.contains(list->toLocal(place())))
            return player.tap(place());
        const Point middle = Player::where(list);
        const Point away = place() - middle;
        player.press(middle);
        // Drags the list against the thumbnail's offset, by 200 units at most: 500 away gives a
        // factor of 0.4, 100 away is dragged in full.
        player.dragTo(middle - away * std::min(1.F, 200 / distance({}, away)), 4);
        // The finger rests before it lifts, so the drag does not end at speed.
        player.wait(0.4s);
        player.lift();
    }
}

bool moveInKnitting(Player& player, int wool) {
    if (!Player::seen("HorseClothPop_Girl.png")) return false;
    if (const Sprite* hand = Player::ready("HorseClothPop_Hand_2.png")) {
        const Sprite* hint = Player::seen("Common_hand.png");
        player.press(hint ? *Player::tipOf(hint) : Player::where(hand));
        player.rub(player.finger(), 400, [&] { return hand->opacity() != Ready; });
        player.shot("knitting");
    } else if (const Sprite* done = Player::ready("Popup_DoneBtn.png")) {
        player.shot("wool-chosen");
        player.tap(done);
    } else if (Player::ready("HorseClothPop_PnlWool_%d.png")) {
        player.wait(1.7s);
        pickFromList(player, "HorseClothPop_PnlWool_%d.png", Player::seen("KV_video_bt.png") ? 2 : wool);
    }
    return true;
}

bool moveInPainting(Player& player, std::string_view surface, int colour) {
    constexpr std::string_view kBrushes = "V1_NestPop_BrushThumb_%d.png";
    const Sprite* sheet = Player::seen(surface);
    // A sheet without a ready brush still counts as the popup in view, so the caller makes no
    // other move.
    if (!sheet || !Player::ready(kBrushes)) return sheet != nullptr;

    player.wait(1.7s);
    for (float side = 1; const int number : {1, Player::seen("KV_video_bt.png") ? 2 : colour}) {
        if (!isChosen(kBrushes, number)) pickFromList(player, kBrushes, number);
        // The first stroke runs 30 units above the sheet's middle, the second 30 below, so they do
        // not cover each other.
        const Point middle = Player::where(sheet) + Point{0, 30 * side};
        player.press(middle - Point{50, 0});
        for (const Point step : {Point{-20, 25}, Point{20, -10}, Point{90, 20}}) player.dragTo(middle + step, 4);
        player.lift();
        side = -side;
    }
    player.shot("painted");
    if (const Sprite* close = Player::ready("Popup_CloseBtn.png")) player.tap(close);
    player.wait(1s);
    return true;
}

std::vector<Landmark> landmarksAtDesignSize(int level) {
    Player player;
    player.enterLevel(level);
    Walkthrough::of(level).playToEnd(player);
    return player.landmarks().seen();
}

void PlayThrough::play(int level) {
    const Walkthrough& walkthrough = Walkthrough::of(level);
    std::optional<std::vector<Landmark>> designed;
    // This play ends, and its game with it, before the player below launches another.
    if (GetParam() != kDesignSize) designed = landmarksAtDesignSize(level);
    Player player(
        {.window = GetParam(), .shots = numbered(level < 10 ? "level0%d" : "level%d", level), .landmarks = designed});
    player.enterLevel(level);
    player.wait(0.9s);
    player.shot("start");
    walkthrough.playToEnd(player);
    player.shot("end");
    player.wait(1.7s);
    player.shot("complete");
    // With the 1.7 seconds above, this passes the 5.5 that pressNext allows for NEXT to appear.
    player.wait(4s);
    player.shot("next");

    EXPECT_TRUE(Player::seen("NextBtn.png"));
    EXPECT_EQ(walkthrough.timesEnded(player), 1);
    EXPECT_EQ(player.timesPlayed("cheer.mp3"), 1);
    EXPECT_TRUE(store().getBool(numbered("LevelComplate_%d", level)));
}

std::string nameOfShape(const testing::TestParamInfo<Size>& info) { return nameOf(info.param); }

}  // namespace farm
