/*
 * Plays the whole game through a simulated Player and checks what a user or the platform would
 * notice: scene timing, recorded Java calls, audio, touches and layout. A test builds a Player,
 * moves time on with wait, waitUntil or frame, touches sprites found by picture name, then reads
 * the Player or globals such as WhichLevel, store(), scenes() and view(). The TEST_P cases run for
 * each window shape; those that compare layouts measure the same things at 1136 by 640 first. Many
 * waits are part of the check, because several controls ignore a touch that comes too early.
 */
#include <gmock/gmock.h>

#include <map>

#include "levels/kit/setting_panel.h"
#include "levels/level01/horse_clean_view.h"
#include "levels/level09/veg_store_view.h"
#include "player/walkthrough.h"
#include "screens/level_screen.h"
#include "screens/level_table.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"

namespace farm {
namespace {

using testing::ElementsAre;

// The 70 s limit lies above the longest time expected here, 62.5 s. Running out of it is a
// non-fatal failure, so the elapsed time is still returned and compared.
template <class Screen>
float secondsUntil(Player& player) {
    const Time start = player.now();
    EXPECT_TRUE(player.waitUntil(Player::isIn<Screen>, 70s));
    return (player.now() - start).seconds();
}

constexpr float kTwoFrames = 0.035F;

// Height of the node two levels above the first background, which moves as the map scrolls: below
// -2000 when the map first appears, 0 once it has rolled in. The map must be on screen, as at(0)
// throws on an empty list.
float mapOffset() { return Player::all("LS_BG_1.png").at(0)->parent()->parent()->position().y; }

void tapAndWait(Player& player, std::string_view picture) {
    player.tap(Player::seen(picture));
    player.wait(0.7s);
}

// SettingItem2 in sight means that the gear's row is already out, as it is after a finished level.
// A tap on the gear would then fold the row in and leave nothing to tap next.
void openLeavePopup(Player& player) {
    if (!Player::seen("SettingItem2.png")) tapAndWait(player, "SettingItem1.png");
    tapAndWait(player, "SettingItem2.png");
}

// Callers touch NEXT right after this returns, so the 5.5 s must cover the end of the level and
// the moment in which NEXT still ignores taps.
void finishLevel10(Player& player) {
    player.enterLevel(10);
    Walkthrough::of(10).playToEnd(player);
    player.wait(5.5s);
}

TEST(SceneChain, RunsFromTheStudioToALevelOnTimeWithItsCalls) {
    Player player;
    // A reference to the live log, so calls.clear() starts a new stretch. ElementsAre then demands
    // exactly the calls made since, in that order, and fails on an extra one.
    std::vector<std::string>& calls = player.java().calls;
    EXPECT_NEAR(secondsUntil<MainScreen>(player), 8.45, kTwoFrames);
    const std::string noIcon = "showIconAd(0,640,0,0)";
    EXPECT_THAT(calls, ElementsAre("initialize", "AppOpenMethod", "setCurrentScreen(MainScreen,MainScreen)",
                                   "logEvent(MainScreen)", "hideBanner", noIcon));

    // The tap 2.3 s into the menu is too early and must do nothing. If it counted, the 0.9 s
    // measured from the later press would shrink to about 0.2 s, as 0.7 s pass after the tap. The
    // two keys together may bring up the dialog just once.
    player.wait(2.3s);
    tapAndWait(player, "MS_Play.png");
    player.pressKey(0);
    player.pressKey(kBackKey);
    EXPECT_EQ(player.timesCalled("AlertDialougeBox(0)"), 1);
    calls.clear();
    // Pressed and not lifted: the finger going down is enough to start the change to the map.
    player.press(Player::where(Player::seen("MS_Play.png")));
    EXPECT_NEAR(secondsUntil<LevelScreen>(player), 0.9, kTwoFrames);
    EXPECT_THAT(calls, ElementsAre("setCurrentScreen(LevelScreen,LevelScreen)", "logEvent(LevelScreen)", "hideBanner",
                                   noIcon, noIcon));
    // The map appears far from its resting place and has rolled to exactly 0 within 1.1 s.
    EXPECT_LT(mapOffset(), -2000);
    player.wait(1.1s);
    EXPECT_EQ(mapOffset(), 0);

    calls.clear();
    // The exact list below holds no AlertDialougeBox, so the back key must not ask on the map as
    // it does in the menu.
    player.pressKey(kBackKey);
    player.enterLevel(10);
    EXPECT_THAT(calls, ElementsAre("interstitialAd", "bannerAdTop", noIcon, "setCurrentScreen(EatView,EatView)",
                                   "logEvent(EatViewStart)"));
    // Counted since the start of the game: studio, menu, map and level share one run of the music,
    // and a scene change must not start it again.
    EXPECT_EQ(player.timesPlayed("FarmBGMusic.mp3"), 1);
}

TEST(Studio, TakesAMinuteWithoutAnInterstitialAndEndsOnAnyKey) {
    {
        Player player;
        // With this answer the studio lasts 62.5 s instead of the 8.45 s measured in the test
        // above.
        player.java().answers["isLoadinterstitialAd"] = "NO";
        EXPECT_NEAR(secondsUntil<MainScreen>(player), 62.5, kTwoFrames);
    }
    Player player;
    player.pressKey(0);
    EXPECT_TRUE(scenes().ended());
}

TEST(Menu, TheSoundSwitchHoldsAcrossARestart) {
    // Declared before both Players, so the folder outlives them and the second one starts from the
    // settings that the first one saved.
    const TempFolder data;
    const auto switchInMenu = [](Player& player, std::string_view picture) {
        player.waitUntil(Player::isIn<MainScreen>);
        // The menu ignores taps at first: one after 2.3 s is too early in the scene chain test,
        // while one after 3.1 s counts.
        player.wait(3.1s);
        player.tap(Player::seen(picture));
    };
    // Packs music as x and effects as y, so that one comparison covers both volumes.
    const auto volumes = [](const Player& player) {
        return Point{player.audio().musicVolume, player.audio().effectsVolume};
    };
    {
        Player player({.dataFolder = data.path()});
        switchInMenu(player, "MS_SettingItem3.png");
        EXPECT_EQ(volumes(player), Point(0, 0));
    }
    Player player({.dataFolder = data.path()});
    // The track is chosen even while muted; switching the sound on then brings back volumes of 0.2
    // for music and 1 for effects.
    EXPECT_EQ(player.audio().music, "FarmBGMusic.mp3");
    EXPECT_EQ(volumes(player), Point(0, 0));
    switchInMenu(player, "MS_SettingItem4.png");
    EXPECT_EQ(volumes(player), Point(0.2, 1));
    EXPECT_TRUE(Player::seen("MS_SettingItem3.png"));
}

TEST(Menus, OfferTheirPromotions) {
    Player player({.window = {2340, 1080}, .ads = true});
    // Runs once each in the menu, on the map and in the loader, which gives the counts of 3 below.
    // The screen has to stay the same between the two taps.
    const auto tapBoth = [&] {
        EXPECT_TRUE(Player::seen("Brindlecove_Frame.png"));
        player.tap(Player::seen("more.png"));
        player.tap(Player::seen("Common_Channel_Button.png"));
    };
    player.waitUntil(Player::isIn<MainScreen>);
    player.wait(3.1s);
    tapBoth();
    player.openMap();
    tapBoth();
    finishLevel10(player);
    // The loader lasts at least 3 s, so after this 0.7 s wait there is still time to tap both of
    // its buttons.
    tapAndWait(player, "NextBtn.png");
    tapBoth();

    EXPECT_EQ(player.timesCalled("moreApps"), 3);
    EXPECT_EQ(player.timesCalled("showVideoSponsorAdsMethod"), 3);
    EXPECT_THAT(player.java().calls,
                testing::IsSupersetOf({"showIconAd(2065,75,168,168)", "logEvent(MainScreenYoutubeClick)",
                                       "logEvent(LevelScreenYoutubeClick)", "logEvent(LoadingYoutubeClick)"}));
}

TEST(Map, ATapOnAMarkerOrBoardChoosesAndADragOrACutOffTouchDoesNot) {
    // Both entries stand for level 2. Markers are counted from 0 in the order of the levels, so
    // index 1 is level 2, just as index 8 is level 9 in a test below.
    for (const auto& [picture, index] : {std::pair{"SettingItem1.png", 1}, {"LS_Bord_2.png", 0}}) {
        Player player;
        player.openMap();
        const Point spot = Player::where(Player::all(picture).at(index));
        // The limit between a tap and a drag lies between 9.9 and 10.1 units. The carry of 10.1
        // and the cancelled touch must leave WhichLevel at 1; only then does the carry of 9.9
        // choose level 2, so the check in between covers both refusals.
        player.carry(spot, spot + Point{10.1, 0});
        player.press(spot);
        player.cancelTouch();
        EXPECT_EQ(WhichLevel, 1);
        player.carry(spot, spot + Point{9.9, 0});
        EXPECT_EQ(WhichLevel, 2);
    }
}

TEST(Map, ATouchThatBeginsWhileItRollsByChoosesNothing) {
    Player player;
    player.openMap();
    // Taken while the map is at rest, so it is the place where the board will stand again once the
    // map has rolled in.
    const Point spot = Player::where(Player::all("LS_Bord_2.png").at(0));
    tapAndWait(player, "HomeBtn.png");
    player.wait(2.5s);
    player.tap(Player::seen("MS_Play.png"));
    player.waitUntil(Player::isIn<LevelScreen>);

    // The finger goes down while the map is still rolling and lifts after 1.1 s, when the board is
    // at rest under it. The touch must be judged by its start; a fresh tap on the same place then
    // chooses level 2.
    player.press(spot);
    player.wait(1.1s);
    player.lift();
    EXPECT_EQ(WhichLevel, 1);
    player.tap(spot);
    EXPECT_EQ(WhichLevel, 2);
}

TEST(Map, OpensWhereItWasLeftAndScrollsAfterTheFifthLevelEndToo) {
    Player player;
    player.enterLevel(10);
    player.wait(1.5s);
    // Stands in for five finished levels, so that a single visit reaches the case of the fifth
    // level end. Leaving must set the count back to 0.
    countViewDone = 5;
    openLeavePopup(player);
    player.tap(Player::seen("Yes_Button.png"));

    ASSERT_TRUE(Player::isIn<LevelScreen>());
    EXPECT_EQ(countViewDone, 0);
    // Read with no wait after leaving the level: the map must stand at level 10's part at once
    // instead of rolling to 0. The drag of 200 units has to move it by more than 150, which leaves
    // some slack.
    const float offset = mapOffset();
    EXPECT_LT(offset, -2000);
    player.carry({700, 200}, {700, 400});
    EXPECT_GT(mapOffset(), offset + 150);
    tapAndWait(player, "HomeBtn.png");
    EXPECT_TRUE(Player::isIn<MainScreen>());
}

TEST(Map, BackFromALevelChoosesAtOnceAndStartsItASecondLater) {
    Player player;
    player.enterLevel(10);
    player.wait(1.5s);
    openLeavePopup(player);
    player.tap(Player::seen("Yes_Button.png"));
    ASSERT_TRUE(Player::isIn<LevelScreen>());

    // No wait comes before this tap, since a map reached from a level takes touches at once.
    // WhichLevel changes immediately, while the level itself starts between 0.95 and 1.05 s later.
    player.tap(Player::all("SettingItem1.png").at(8));
    EXPECT_EQ(WhichLevel, 9);
    player.wait(0.95s);
    EXPECT_TRUE(Player::isIn<LevelScreen>());
    player.wait(0.1s);
    EXPECT_TRUE(Player::isIn<VegStore_View9>());
}

TEST(Loader, IsLongerWithAnAdAndAsksForAReviewFromTheSecondRunOn) {
    const TempFolder data;
    // The order matters: both rounds share one data folder, so the second round is the second run
    // of the same installation.
    for (const bool secondRunOnline : {false, true}) {
        Player player({.dataFolder = data.path()});
        player.java().answers["NetworkisConnected"] = secondRunOnline ? "true" : "false";
        store().setInt("AdCounter", store().getInt("AdCounter") - 1);  // The real clock does not run with ours.
        finishLevel10(player);
        // The loader must be there as soon as the finger goes down, so its time is counted from
        // this press.
        player.press(Player::where(Player::seen("NextBtn.png")));
        ASSERT_TRUE(Player::isIn<LoadingScreen>());
        EXPECT_TRUE(Player::seen(secondRunOnline ? "Loading_Ads_Img_%d.png" : "Loading_Img_%d.png"));

        // Half of the loader's time, 4 s with an ad and 3 s without. Online the checks fall at
        // 1.95, 3.95 and 4 s: no review request before the middle, one after it, and WhichLevel
        // still 11 until the end turns it into 1.
        const Time half = secondRunOnline ? 2s : 1.5s;
        player.wait(half - 0.05s);
        EXPECT_EQ(player.timesCalled("Review_Popup"), 0);
        player.wait(half);
        EXPECT_EQ(player.timesCalled("Review_Popup"), secondRunOnline ? 1 : 0);
        EXPECT_EQ(WhichLevel, 11);
        player.wait(0.05s);
        EXPECT_EQ(WhichLevel, 1);
    }
}

TEST(Panel, GuardsItsGearAndHoldsNextBackUntilThePopupHasLeft) {
    Player player;
    player.enterLevel(10);
    player.wait(1.3s);
    // At 1.3 s the gear does not answer yet, so its row must stay hidden.
    tapAndWait(player, "SettingItem1.png");
    EXPECT_FALSE(Player::seen("SettingItem2.png"));
    // Two taps with no time between them: the second must be ignored. If it counted, the row would
    // fold in again and SettingItem3 would not be there to tap.
    player.tap(Player::seen("SettingItem1.png"));
    tapAndWait(player, "SettingItem1.png");
    tapAndWait(player, "SettingItem3.png");
    EXPECT_FALSE(store().getBool("isMusicOn") || store().getBool("isSoundOn"));
    // The sound is off now, so SettingItem4 has taken the place of SettingItem3, and folding the
    // row in must hide it. The end of the level below brings the row out again without a tap.
    tapAndWait(player, "SettingItem1.png");
    EXPECT_FALSE(Player::seen("SettingItem4.png"));

    Walkthrough::of(10).playToEnd(player);
    player.waitUntil([] { return Player::seen("NextBtn.png"); });
    EXPECT_TRUE(Player::seen("SettingItem4.png"));
    // NEXT is in sight but must ignore a tap 0.4 s after it came and accept one 0.1 s later.
    // WhichLevel going from 10 to 11 tells the two apart.
    player.wait(0.4s);
    player.tap(Player::seen("NextBtn.png"));
    EXPECT_EQ(WhichLevel, 10);
    player.wait(0.1s);
    player.tap(Player::seen("NextBtn.png"));
    EXPECT_EQ(WhichLevel, 11);
}

TEST(Panel, PraisesAtMostEveryFourSeconds) {
    Player player;
    const std::shared_ptr<SettingPanel> panel = SettingPanel::create();
    scenes().replace(sceneWith(panel));
    // Drops whatever sounded while the panel entered, so that the count below holds praise alone.
    player.audio().played.clear();
    // The calls come at 0, 1, 2, 3, 4 and 5 s. The ones at 0 and 4 s are heard and the others fall
    // inside the four seconds, which makes 2.
    for (int second = 0; second < 6; ++second, player.wait(1s)) panel->play_vocal();
    EXPECT_EQ(player.audio().played.size(), 2);
}

TEST(Panel, TheLevelIsSqueezedOnceWhenTheBannerComes) {
    Player player({.window = {2340, 1080}});
    player.enterLevel(10);
    const Node& level = *scenes().running()->children().front();
    // The first height squeezes the level to 1 - 150 / 1080 of its own, so its top at 640 lands at
    // about 551.1. The second answer must change nothing; squeezing by 300 would give about 462.2.
    // The bottom left corner stays in place both times.
    for (const char* height : {"150", "300"}) {
        player.java().answers["bannerHeight"] = height;
        player.wait(1s);
        EXPECT_NEAR(level.toScene()({0, 640}).y, 640 * (1 - 150.0 / 1080), 0.01);
        EXPECT_EQ(level.toScene()({0, 0}), Point());
    }
}

TEST(LeavePopup, StopsTheLevelAndSwallowsTouchesUntilNo) {
    Player player;
    player.enterLevel(10);
    player.wait(2.5s);
    // The second visit shows that the popup opens again after No and that its calls come once per
    // visit.
    for (int visit = 1; visit <= 2; ++visit) {
        openLeavePopup(player);
        EXPECT_TRUE(scenes().paused() && player.audio().musicPaused && player.audio().effectsPaused);
        EXPECT_EQ(player.timesCalled("showRectangleBanner(4)"), visit);

        // Cleared after the popup has opened, so its own sounds do not count. The fruit under the
        // popup must stay silent, while Moregames on it still works.
        player.audio().played.clear();
        player.tap(Player::seen("V10_BagFruit_0.png"));
        player.tap(Player::seen("Moregames.png"));
        EXPECT_THAT(player.audio().played, testing::IsEmpty());
        EXPECT_EQ(player.timesCalled("moreApps"), visit);

        tapAndWait(player, "No_Button.png");
        EXPECT_FALSE(scenes().paused() || player.audio().musicPaused || Player::seen("Exit_Screen.png"));
        EXPECT_EQ(player.java().calls.back(), "rectangleBannerHide");
    }
    // The level must still be playable to its end after two pauses.
    Walkthrough::of(10).playToEnd(player);
}

/// A cloud in sight is on its way left, and it goes back to wait only once it has all but left the window: one that
/// waited in sight, or vanished there, would be seen standing still or jumping back. Level 1 shows its sky from afar.
TEST_P(PlayThrough, CloudsAreOnlySeenOnTheirWay) {
    constexpr float kSliver = 4;  // more than a cloud travels in a frame
    for (const int level : {0, 10, 1}) {
        Player player({.window = GetParam()});
        // Level 0 stands for the menu. The cast to void gives both branches of the conditional the
        // same type.
        level == 0 ? void(player.waitUntil(Player::isIn<MainScreen>)) : player.enterLevel(level);
        std::map<const Sprite*, std::pair<float, float>> inSight;  // where each was, and its right edge in the window
        for (Time looked; looked < 42s; looked += player.frameTime) {
            player.frame();
            // Goes through the clouds seen in the frame before, so one that has just left sight is
            // checked too. A cloud last at x 300 with its right edge at 380 fails if it is still
            // at 300 or has jumped to 1200; with its right edge at 3 it may do either.
            for (const auto& [cloud, last] : inSight)
                ASSERT_TRUE(cloud->position().x < last.first || last.second < kSliver)
                    << "level " << level << ", after " << looked.seconds();
            inSight.clear();
            for (const Sprite* cloud : Player::allSeen("View1_Cloud.png"))
                inSight[cloud] = {cloud->position().x, cloud->parent()->toScene().around(cloud->box()).right()};
        }
    }
}

/// The window's edges, and its middle line across, from which what hangs halfway up an edge keeps its height.
enum Edge : unsigned { Left = 1, Bottom = 2, Right = 4, Top = 8, Middle = 16 };

/// The distances from a node's place to the window's left, bottom, right and top edges and above its middle line.
using Distances = std::array<float, 5>;
using Hangings = std::map<std::string, Distances>;

Distances distancesToEdges(const Node* node) {
    const Point at = node->parent()->toScene()(node->position());
    // The view is rounded up past the window's edges: these are the edges that the window shows.
    const Point low = view().toScene({0, view().windowSize().height});
    // The window's y runs down and the scene's runs up, so the low corner comes from the window's
    // full height and the high corner from 0.
    const Point high = view().toScene({view().windowSize().width, 0});
    // The order follows the bits of Edge: entry i belongs to 1U << i, and the comparison loop
    // relies on it. For edges at 0 and 640, a place at 400 lies 80 above the middle line.
    return {at.x - low.x, at.y - low.y, high.x - at.x, high.y - at.y, at.y - (low.y + high.y) / 2};
}

// A name is the scene, a space and the picture. hangingIn picks its entries by the scene and looks
// up the rest, so the scene words must match those passed to note.
constexpr std::pair<const char*, unsigned> kHanging[]{{"map HomeBtn.png", Left | Top},
                                                      {"map more.png", Left | Top},
                                                      {"map Brindlecove_Frame.png", Left | Bottom},
                                                      {"map Common_Channel_Button.png", Left | Bottom},
                                                      {"menu Brindlecove_Frame.png", Right | Top},
                                                      {"menu Common_Channel_Button.png", Right | Bottom},
                                                      {"level SettingItem1.png", Left | Top},
                                                      {"level SettingItem2.png", Left | Top},
                                                      {"level SettingItem3.png", Left | Top},
                                                      {"level NextBtn.png", Right | Top},
                                                      {"loader more.png", Left | Bottom},
                                                      {"loader Brindlecove_Frame.png", Right | Top},
                                                      {"loader Common_Channel_Button.png", Right | Bottom}};

/// The side panel, in the levels that have one and in the stable: it hangs at the left edge, as high as the scene.
struct PanelStage {
    // Serves as the key in Hangings next to the names in kHanging, so it must differ from all of
    // them.
    const char* name;
    int level;
    // Tells the two stages of level 1 apart: whether the panel is wanted inside HorseCleanView1 or
    // outside it.
    bool stable;
};
constexpr PanelStage kPanelStages[]{
    {"yard", 1, false},    {"stable", 1, true},   {"level 2", 2, false}, {"level 3", 3, false}, {"level 4", 4, false},
    {"level 5", 5, false}, {"level 6", 6, false}, {"level 7", 7, false}, {"level 8", 8, false}, {"level 9", 9, false}};
constexpr std::string_view kPanel = "V1_SidePanel.png";
constexpr unsigned kPanelEdges = Left | Middle;

/// Plays a level until its side panel has come in.
Distances panelIn(Size window, const PanelStage& stage) {
    Player player({.window = window});
    player.enterLevel(stage.level);
    // The panel counts once it has stopped moving and the scene is the wanted one. For the stable
    // this passes over the yard's panel, which comes earlier in the same level.
    Walkthrough::of(stage.level).playUntil(player, [&] {
        const Sprite* board = Player::seen(kPanel);
        return board && !board->busy() && Player::isIn<HorseCleanView1>() == stage.stable;
    });
    return distancesToEdges(Player::seen(kPanel));
}

Hangings hangingIn(Size window) {
    Hangings found;
    for (const PanelStage& stage : kPanelStages) found[stage.name] = panelIn(window, stage);
    const auto note = [&](const std::string& scene) {
        for (const auto& [name, edges] : kHanging)
            if (std::string_view(name).starts_with(scene + " "))
                found[name] = distancesToEdges(Player::seen(std::string_view(name).substr(scene.size() + 1)));
    };
    {
        // Without the banner, which squeezes a level under it.
        Player player({.window = window});
        finishLevel10(player);
        note("level");
    }
    Player player({.window = window, .ads = true});
    player.waitUntil(Player::isIn<MainScreen>);
    player.wait(1s);
    note("menu");
    player.openMap();
    note("map");
    finishLevel10(player);
    player.tap(Player::seen("NextBtn.png"));
    note("loader");
    return found;
}

/// The buttons, the icon ad, the gear row, NEXT and the side panel keep the distance to their edges that they have
/// on the design, at every shape.
TEST_P(PlayThrough, WhatHangsAtAnEdgeStaysThere) {
    constexpr float kNear = 0.5;
    // Static, so the long measuring run on the design happens once and serves all window shapes.
    static const Hangings design = hangingIn({1136, 640});
    const Hangings here = hangingIn(GetParam());
    const auto expectNear = [&](const std::string& name, unsigned edges) {
        for (int edge = 0; edge < 5; ++edge) {
            if (!(edges & (1U << edge))) continue;
            EXPECT_NEAR(here.at(name)[edge], design.at(name)[edge], kNear)
                << name << " from the "
                << std::array{"left edge", "bottom edge", "right edge", "top edge", "middle line"}[edge];
        }
    };
    for (const auto& [name, edges] : kHanging) expectNear(name, edges);
    for (const PanelStage& stage : kPanelStages) expectNear(stage.name, kPanelEdges);
}

constexpr const char* kStudioParts[]{"QNT_LS_Title.png", "QNT_LS_Pro_1.png", "QNT_LS_L_Text_%d.png"};

/// Where the middles of the studio's name, bar and dots lie from the middle of the window, once the bar has come in.
std::vector<Point> studioIn(Size window) {
    Player player({.window = window});
    player.wait(3s);
    // Measuring from the middle makes windows of different sizes comparable, since the parts' own
    // coordinates shift with the view.
    const Point middle = view().toScene(view().picture().middle());
    std::vector<Point> parts;
    for (const char* picture : kStudioParts)
        parts.push_back(Player::boxInScene(Player::seen(picture)).middle() - middle);
    return parts;
}

/// The studio's group stands in the middle of every window as it does on the design.
TEST_P(PlayThrough, TheStudioIsCentred) {
    static const std::vector<Point> design = studioIn({1136, 640});
    const std::vector<Point> here = studioIn(GetParam());
    for (std::size_t part = 0; part < design.size(); ++part)
        EXPECT_LT(distance(here[part], design[part]), 0.5) << kStudioParts[part];
}

constexpr const char* kLeavePopupParts[]{"exit_Popup.png", "Yes_Button.png", "No_Button.png", "Moregames.png"};

/// The boxes of the leave popup's parts, from the middle of its card.
std::vector<Rect> leavePopupIn(Size window) {
    Player player({.window = window});
    player.enterLevel(10);
    player.wait(1.5s);
    openLeavePopup(player);
    const auto box = [](std::string_view picture) { return Player::boxInScene(Player::seen(picture)); };
    const Point card = box("Exit_Screen.png").middle();
    std::vector<Rect> parts;
    // The origin is taken from the card and the size is kept as it is, so drifting shows in the
    // one and stretching in the other.
    for (const char* picture : kLeavePopupParts) parts.push_back({box(picture).origin - card, box(picture).size});
    return parts;
}

/// Neither stretched nor drifting away from its card towards an edge.
TEST_P(PlayThrough, TheLeavePopupKeepsItsShapeAroundItsCard) {
    static const std::vector<Rect> design = leavePopupIn({1136, 640});
    const std::vector<Rect> here = leavePopupIn(GetParam());
    for (std::size_t part = 0; part < design.size(); ++part) {
        EXPECT_LT(distance(here[part].origin, design[part].origin), 1) << kLeavePopupParts[part];
        EXPECT_LT(distance(here[part].size.middle(), design[part].size.middle()), 0.5) << kLeavePopupParts[part];
    }
}

TEST_P(PlayThrough, ShellFillsTheWindow) {
    Player player({.window = GetParam(), .gl = true, .shots = "shell"});
    const auto look = [&](const std::string& name) {
        player.shot(name);
        // What nothing is drawn on shows as opaque black, and one such pixel is enough to fail.
        // Pictures shown here must therefore hold no pure black either.
        EXPECT_EQ(std::ranges::count(player.screen().pixels, Pixel{0, 0, 0, 255}), 0)
            << name << " leaves the window bare";
    };
    // The studio lasts 8.45 s, so 6 s is well inside it, and 6.5 s more is about 4 s into the
    // menu.
    player.wait(6s);
    look("studio");
    player.wait(6.5s);
    look("menu");
    player.openMap();
    // Five drags of 530 units lie between the first look and the sixth, up to 2650 in all, which
    // covers the map's length of more than 2000.
    for (int page = 1; page <= 6; ++page) {
        look(numbered("map-%d", page));
        player.press({700, 630});
        player.dragTo({700, 100});
        player.wait(0.5s);
        player.lift();
    }
    player.enterLevel(10);
    Walkthrough::of(10).playToEnd(player);
    player.wait(2.5s);
    look("complete");
    player.wait(3s);
    look("next");
    openLeavePopup(player);
    look("leave");
    tapAndWait(player, "No_Button.png");
    tapAndWait(player, "NextBtn.png");
    player.wait(1s);
    look("loader");
}
TEST_P(PlayThrough, LevelsFillTheWindow) {
    for (int level = 1; level <= kLevelCount; ++level) {
        Player player({.window = GetParam(), .gl = true});
        player.enterLevel(level);
        player.wait(3s);
        EXPECT_EQ(std::ranges::count(player.screen().pixels, Pixel{0, 0, 0, 255}), 0)
            << "level " << level << " leaves the window bare";
    }
}
// The empty prefix leaves the suite's name bare, and nameOfShape names each case after its window.
INSTANTIATE_TEST_SUITE_P(, PlayThrough, testing::ValuesIn(windowShapes()), nameOfShape);

}  // namespace
}  // namespace farm
