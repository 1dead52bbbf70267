/*
 * Drives level 4 with scripted touches and checks what then shows, sounds or is stored. The
 * fixture enters the level as it is built; playUntilReady lets the level's walkthrough play up to
 * a wanted picture, and from there the test takes over with exact points and waits. Sounds counted
 * by file name serve as the tally of events. The waits belong to the checks, so a changed duration
 * in the level can change a result.
 */
#include "platform/orbenza.h"
#include "player/arrow_moves.h"
#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(4);

constexpr std::string_view kHammer = "V4_PnlTool_Hummer.png";
constexpr std::string_view kCrane = "V4_UseTool_Crane_%d.png";
constexpr std::string_view kFruits = "V4_TreeFruit_%d.png";
// Where the finger takes the crane at rest, straight below its position (577, 835). It holds only
// once the crane has come back there.
constexpr Point kGrab{577, 550};
constexpr Point kOverTruck{1001, 324};
constexpr Point kOverBasket{662, 120};

class Garden : public testing::TestWithParam<Size> {};

TEST_P(Garden, FillsTheWindow) {
    Player player({.window = GetParam()});
    player.enterLevel(4);
    const Size window = view().visibleSize();
    // One picture, which lets the sky show through above the hills.
    EXPECT_TRUE(Player::coversWindow(Player::all("V4_Background.png").at(0)));
    const Rect sky = Player::boxInScene(Player::all("View1_Sky.png").at(0));
    // The bottom edge is not checked: the sky need only show above the hills.
    EXPECT_LE(sky.left(), 0);
    EXPECT_GE(sky.right(), window.width);
    EXPECT_GE(sky.top(), window.height);
}

/// A locked wool offers a video in the middle of the window, its buttons on its card. (With ads, the banner squeezes
/// the level towards the bottom edge.)
TEST_P(Garden, OffersAVideoInTheMiddleOfTheWindow) {
    constexpr std::string_view kWools = "HorseClothPop_PnlWool_%d.png";
    Player player({.window = GetParam(), .ads = true});
    player.enterLevel(4);
    Walkthrough::of(4).playUntil(player, [&] { return Player::ready(kWools) != nullptr; });
    player.wait(2s);
    pickFromList(player, kWools, 6);
    player.wait(0.6s);
    const Rect card = Player::boxInScene(Player::seen("KV_item_pop_up.png"));
    EXPECT_NEAR(card.middle().x, view().visibleSize().width / 2, 1);
    for (const std::string_view button : {"KV_watch.png", "KV_close_btn.png"})
        EXPECT_TRUE(card.contains(Player::where(Player::seen(button)))) << button;
}

INSTANTIATE_TEST_SUITE_P(, Garden, testing::ValuesIn(windowShapes()), nameOfShape);

class Level4 : public testing::Test {
protected:
    explicit Level4(const Player::Options& options = {}) : player(options) { player.enterLevel(4); }

    void playUntilReady(std::string_view picture) {
        Walkthrough::of(4).playUntil(player, [&] { return Player::ready(picture) != nullptr; });
    }
    /// Takes the crane to a point in one move, and waits until it can be taken again.
    void steerTo(Point finger) {
        player.carry(kGrab, finger, 1);
        player.wait(1.1s);
    }
    // Arrows show only while the crane is held, so this takes it, counts and lets go without
    // moving it. The wait lets the crane settle before the next touch.
    size_t arrowsForCrane() {
        player.press(kGrab);
        const size_t arrows = Player::allSeen(kArrowPicture).size();
        player.lift();
        player.wait(0.7s);
        return arrows;
    }

    Player player;
};

TEST_F(Level4, TheHammerGoesHomeFromAWrongPlaceAndChopsThreeTimesAtTheRightOne) {
    player.wait(2.5s);
    player.carry({116, 361}, {500, 500});
    EXPECT_FALSE(Player::seen(kArrowPicture));
    player.wait(0.6s);
    EXPECT_FALSE(Player::seen("V4_UseTool_Hummer.png"));

    player.carry(Player::where(Player::ready(kHammer)), {772, 138}, 1);
    EXPECT_EQ(Player::all(kHammer).at(0)->opacity(), Inert);
    // A touch where the hammer used to lie must not disturb the chopping: the count stays at three
    // blows.
    player.tap({116, 361});
    player.wait(2.3s);
    EXPECT_EQ(player.timesPlayed("WoodCutSound.mp3"), 3);
    // Together with the check 0.2 s later this pins the moment at which the crane becomes ready:
    // after 2.3 s, but no later than 2.5 s.
    EXPECT_FALSE(Player::ready("V4_PnlTool_Crane.png"));
    player.wait(0.2s);
    EXPECT_TRUE(Player::ready("V4_PnlTool_Crane.png"));
    EXPECT_EQ(Player::seen(kHammer)->opacity(), Spent);
    EXPECT_NEAR(Player::seen("V4_CutPartTree_1.png")->rotation(), -15, 0.01);
    EXPECT_NEAR(Player::seen("V4_CutPartTree_2.png")->position().y, 153, 0.01);
}

TEST_F(Level4, TheCraneTakesOneLoadAtATimeAndTheStonesOnlyAfterTheLogs) {
    playUntilReady(kCrane);
    // An empty crane gets one arrow for each load it may fetch, first the 2 logs and later the 4
    // stones; a loaded one gets a single arrow.
    EXPECT_EQ(arrowsForCrane(), 2);
    steerTo({558, 360});  // only the tall stone
    EXPECT_EQ(player.timesPlayed("Pick.mp3"), 0);

    steerTo({853, 200});
    // The loaded crane passes over the second log and must leave it: Pick.mp3 stays at 1.
    steerTo({552, 200});
    EXPECT_EQ(player.timesPlayed("Pick.mp3"), 1);
    EXPECT_EQ(arrowsForCrane(), 1);
    EXPECT_TRUE(Player::seen("V4_UseTool_Crane_2.png"));

    // Drops the first log, fetches the second and drops that, which makes two landings; the four
    // stones bring the count to 6 further down.
    for (const Point finger : {kOverTruck, Point{552, 200}, kOverTruck}) steerTo(finger);
    EXPECT_EQ(player.timesPlayed("StoneInMachineSFX.mp3"), 2);
    EXPECT_EQ(arrowsForCrane(), 4);

    playUntilReady("Horse_MainThumb_2.png");
    EXPECT_EQ(player.timesPlayed("StoneInMachineSFX.mp3"), 6);
    player.wait(2s);
    EXPECT_FALSE(Player::seen(kCrane) || Player::seen("V3_Truck_%d.png") || Player::seen("V4_Stone_%d.png"));
}

TEST_F(Level4, TheCraneFindsItsRestAfterACancelledTouch) {
    playUntilReady(kCrane);
    player.press(kGrab);
    player.moveTo({300, 400});
    player.cancelTouch();
    player.wait(0.6s);
    EXPECT_EQ(Player::ready(kCrane)->position(), Point(577, 835));
}

TEST_F(Level4, EachGermCountsOnceAndTapsWithinHalfASecondAreIgnored) {
    playUntilReady("V4_LeafPop_Germs_%d_%d.png");
    player.wait(1s);
    // The list is kept for the whole test, since a caught germ has to be tapped once more.
    const std::vector<Sprite*> germs = Player::all("V4_LeafPop_Germs_%d_%d.png");
    // A catch may play either sound, so the two are added up.
    const auto squeaks = [&] { return player.timesPlayed("germ.mp3") + player.timesPlayed("germ 2.mp3"); };
    // Counted from here, as a popup may have closed earlier on the way.
    const int closed = player.timesPlayed("pop up Window close.mp3");

    player.tap(germs[0]);
    player.wait(0.6s);
    player.tap(germs[0]);  // caught, and fading where it was
    player.wait(0.6s);
    player.tap(germs[1]);
    player.wait(0.2s);
    player.tap(germs[2]);  // too soon after the last catch
    player.wait(0.6s);
    // Of the four taps only the first and third count: the second hits a caught germ, and the
    // fourth comes 0.2 s after a catch.
    EXPECT_EQ(squeaks(), 2);

    player.tap(germs[2]);
    player.wait(3s);
    EXPECT_EQ(player.timesPlayed("pop up Window close.mp3"), closed) << "one germ is still on the leaf";
    player.tap(germs[3]);
    player.wait(2.2s);
    EXPECT_EQ(squeaks(), 4);
    EXPECT_EQ(player.timesPlayed("pop up Window close.mp3"), closed + 1);
}

TEST_F(Level4, NoFruitIsLostToAWrongDropOrACancelledTouch) {
    playUntilReady(kFruits);
    const std::vector<Sprite*> fruits = Player::all(kFruits);
    player.carry(Player::where(fruits[0]), {600, 500});
    player.wait(0.6s);
    EXPECT_EQ(Player::allSeen(kFruits).size(), 6);
    EXPECT_FALSE(Player::seen("Common_hand.png"));

    player.press(Player::where(fruits[0]));
    player.cancelTouch();
    player.wait(0.6s);
    EXPECT_EQ(Player::allSeen(kFruits).size(), 6);

    for (const Sprite* fruit : fruits) player.carry(Player::where(fruit), kOverBasket, 1);
    EXPECT_EQ(Player::allSeen("V4_MoveFruit.png").size(), 6);
    player.wait(1.9s);
    // Not yet at 1.9 s, but by 2.1 s: the two checks pin the delay between the last fruit and the
    // end of the level.
    EXPECT_EQ(Walkthrough::of(4).timesEnded(player), 0);
    player.wait(0.2s);
    EXPECT_EQ(Walkthrough::of(4).timesEnded(player), 1);
}

class Level4WithAds : public Level4 {
protected:
    Level4WithAds() : Level4({.ads = true}) {}
};

TEST_F(Level4WithAds, AVideoFreesTheWoolsAndTheNetsShowTheLastChoice) {
    constexpr std::string_view kWools = "HorseClothPop_PnlWool_%d.png";
    playUntilReady(kWools);
    player.wait(2s);
    pickFromList(player, kWools, 6);
    player.wait(0.6s);
    // The locked wool was not taken as a choice; it only brought up the offer.
    EXPECT_EQ(WhichHorseCloth, 0);
    player.tap(Player::seen("KV_watch.png"));
    // The test hands out the reward itself, in place of a video watched to its end.
    OrbenzaOnUserEarnedReward();
    player.wait(0.5s);
    EXPECT_EQ(store().getInt("KV_Level_4_ThumbButtons1"), 1);

    // Wool 6 was locked before. Chosen last, it must win over 4, which the six nets at the end
    // confirm.
    for (const int wool : {4, 6}) {
        pickFromList(player, kWools, wool);
        player.wait(0.6s);
    }
    player.tap(Player::ready("Popup_DoneBtn.png"));
    player.wait(1.2s);
    EXPECT_FALSE(Player::seen("V4_FruitNet_%d.png"));
    playUntilReady("V1_PnlTool_Megnifier.png");
    EXPECT_EQ(Player::allSeen("V4_FruitNet_6.png").size(), 6);
}

}  // namespace
}  // namespace farm
