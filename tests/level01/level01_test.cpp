/*
 * Checks the rules of the first level on a simulated player. Most tests let the shared walkthrough
 * play up to the moment when some picture can be touched, then make their own moves and look at
 * sprites, sounds, saved files or the running scene. Things are found by the name of their
 * picture. In the fixture, launch has to come first, since the other helpers use the player that
 * it creates, and time passes for the game as the player waits or moves.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "levels/level01/animal_clean_view.h"
#include "levels/level01/horse_clean_view.h"
#include "player/walkthrough.h"
#include "screens/level_screen.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(1);

constexpr std::string_view kHorse = "Horse_Body_1.png";
constexpr std::string_view kEgg = "V1_Egg_InBg.png";
constexpr std::string_view kBucket = "Horse_WaterBucker.png";
constexpr std::string_view kBadge = "KV_video_bt.png";
constexpr std::string_view kBrushes = "V1_NestPop_BrushThumb_%d.png";
constexpr std::string_view kWools = "HorseClothPop_PnlWool_%d.png";
constexpr Point kNowhere{700, 600};

class Level1 : public testing::Test {
protected:
    // A test may call this again: emplace destroys an earlier player before it builds the new one.
    void launch(const Player::Options& options = {}) {
        player.emplace(options);
        player->enterLevel(1);
    }

    void playUntil(const std::function<bool()>& condition) { Walkthrough::of(1).playUntil(*player, condition); }

    /// Plays up to the moment when this can be touched.
    Sprite* reach(std::string_view picture) {
        playUntil([&] { return Player::ready(picture); });
        player->wait(2s);
        // The picture is looked up afresh after the two seconds, so the result is null if it
        // stopped being ready meanwhile.
        return Player::ready(picture);
    }

    // A failed ASSERT leaves this helper but not the test that called it.
    void enterStable() {
        player->tap(reach(kHorse));
        ASSERT_TRUE(player->waitUntil(Player::isIn<HorseCleanView1>));
    }

    void waterHorse() {
        player->press(Player::where(reach(kBucket)));
        player->moveTo({348, 163});
        player->lift();
    }

    void openGearMenu() {
        player->tap(Player::seen("SettingItem1.png"));
        player->wait(0.7s);
    }

    // The gear menu has to be open already, so openGearMenu comes first.
    void pressHome() { player->tap(Player::seen("SettingItem2.png")); }
    int timesEnded() { return Walkthrough::of(1).timesEnded(*player); }
    // Reads the yard's scale from the node that holds the egg: 0.5 shows the yard from afar, 1 is
    // close by with a tool in hand. It needs a yard, as at(0) throws when there is no egg.
    static float zoom() { return Player::all(kEgg).at(0)->parent()->scale().x; }

    std::optional<Player> player;
};

TEST_F(Level1, ThePanTakesOnePoopAtATimeAndKeepsItWhenLetGo) {
    launch();
    const Sprite* pan = reach("V1_Supdi.png");
    const Node* load = pan->children().front().get();
    // The pan is still empty on this first trip, so the sound of tipping must not come.
    player->carry(Player::where(pan), {1056, 200}, 1);
    player->wait(1.1s);
    EXPECT_EQ(player->timesPlayed("DustbinPutSFX.mp3"), 0);

    // The pan is not emptied between the two, so the second poop has to stay where it is and
    // Pick.mp3 is heard once.
    for (const Point poop : {Point{182, 207}, Point{444, 207}}) {
        player->carry(Player::where(pan), poop, 1);
        player->wait(1.1s);
    }
    EXPECT_EQ(player->timesPlayed("Pick.mp3"), 1);
    EXPECT_TRUE(load->visible());
    EXPECT_EQ(pan->position(), Point(845, 58));
}

TEST_F(Level1, SoapNeeds25MovesABubbleAndAReleaseKeepsThem) {
    launch();
    const Sprite* icon = reach("V1_PnlTool_Soap.png");
    const Sprite* bubble = Player::all("Pig_Bubble.png").front();
    // The finger is left down, so that zoom and sound can be checked while the soap is in hand.
    // The result is the number of moves made until the bubble is Ready, or the limit if it never
    // is.
    const auto soap = [&](int moves) {
        player->press(Player::where(icon));
        player->wait(0.5s);
        return player->rub(Player::where(bubble), moves, [&] { return bubble->opacity() == Ready; });
    };
    soap(10);
    EXPECT_EQ(zoom(), 1);
    EXPECT_TRUE(player->isLooping("PigAmbiance.mp3"));
    player->lift();
    player->wait(0.6s);
    EXPECT_EQ(zoom(), 0.5);
    EXPECT_FALSE(player->isLooping("PigAmbiance.mp3"));
    // The 10 moves from before the release still count: 10 + 15 = 25. Had they been lost, this
    // would be 25.
    EXPECT_EQ(soap(100), 15);
}

TEST_F(Level1, ThePipeRinsesTwoBubblesASecondAndCannotBeTakenAgainOnItsWayHome) {
    launch();
    const Point icon = Player::where(reach("V1_PnlTool_WaterPipe.png"));
    // Soaping brings a bubble's opacity to Ready and rinsing takes it to Inert, so this counts the
    // bubbles still to be rinsed.
    const auto bubblesLeft = [] { return std::ranges::count(Player::all("Pig_Bubble.png"), Ready, &Sprite::opacity); };
    player->press(icon);
    player->wait(0.5s);
    // The water comes out away from the finger, which therefore stays at this offset from the
    // bubble, as it does in the walkthrough.
    player->rub(Player::where(Player::ready("Pig_Bubble.png")) + Point{120, -120}, 55);
    EXPECT_EQ(bubblesLeft(), 20);

    playUntil([&] { return bubblesLeft() == 0; });
    // Counted as soon as the last bubble is gone, while the pipe is still on its way; a tap that
    // took it again would add one more.
    const int showers = player->timesPlayed("11shower_spa.mp3");
    player->tap(icon);
    player->wait(2s);
    EXPECT_EQ(player->timesPlayed("11shower_spa.mp3"), showers);
    EXPECT_EQ(zoom(), 0.5);
    EXPECT_TRUE(player->audio().looping.empty());
    EXPECT_TRUE(Player::ready("V1_PnlTool_Megnifier.png"));
}

TEST_F(Level1, ADripNeeds82Rubs) {
    launch();
    player->press(Player::where(reach("V1_PnlTool_TissuePaper.png")));
    player->wait(0.5s);
    const Sprite* drip = Player::seen("Dog_Nose_Dirt.png");
    // The limit of 200 lies well above 82, so the number comes from the drip vanishing and not
    // from rub giving up.
    EXPECT_EQ(player->rub(Player::where(drip), 200, [&] { return drip->opacity() == 0; }), 82);
    EXPECT_EQ(player->timesPlayed("towel.mp3"), 1);
}

TEST_F(Level1, WhateverIsDroppedInTheWrongPlaceGoesHomeAndItsHintGoesOut) {
    struct Case {
        std::string_view thing, hint;
    };
    launch();
    // The cases stand in the order in which the level brings these things, because reach plays on
    // from where the case before it stopped.
    for (const auto& [picture, hint] : {Case{"V1_PnlTool_Megnifier.png", "common_ArrowIndication.png"},
                                        Case{"DogLeg_Pop_ThumbTube.png", "round_Indicator.png"},
                                        Case{"DogLeg_MovePlaster.png", "DogLeg_UsePlaster_%d.png"},
                                        Case{"Horse_MainThumb_1.png", "common_ArrowIndication.png"},
                                        Case{"Horse_StufPop_KilBowl_1.png", "Horse_StufPop_Kil_Anim_1.png"},
                                        Case{"Horse_StufPop_Hummer.png", ""}, Case{kBucket, ""}}) {
        SCOPED_TRACE(picture);
        const Sprite* thing = reach(picture);
        const Point home = thing->position();
        player->carry(Player::where(thing), kNowhere, 1);
        player->wait(0.6s);
        EXPECT_EQ(Player::ready(picture), thing);
        EXPECT_EQ(thing->position(), home);
        EXPECT_FALSE(Player::seen(hint));
    }
}

TEST_F(Level1, APlasterSticksWhereItsOutlineShowsOnAWideWindow) {
    launch({.window = {2340, 1080}});
    const Sprite* plaster = reach("DogLeg_MovePlaster.png");
    const Sprite* outline = Player::all("DogLeg_UsePlaster_1.png").at(0);
    // The layer is shifted sideways on a wide window. This drop goes where the outline would be
    // without that shift, so the plaster must not stick; the second drop, at the place where it
    // really shows, must.
    player->carry(Player::where(plaster), Player::where(outline) - Point{GameLayerPositionX, 0}, 1);
    EXPECT_EQ(outline->opacity(), Ready);
    player->wait(0.6s);
    player->carry(Player::where(plaster), Player::where(outline), 1);
    EXPECT_EQ(outline->opacity(), Inert);
}

TEST_F(Level1, APlasterSparklesWhereItSticksOnATallWindow) {
    launch({.window = {2048, 1536}});
    const Sprite* plaster = reach("DogLeg_MovePlaster.png");
    const Point outline = Player::where(Player::all("DogLeg_UsePlaster_1.png").at(0));
    player->carry(Player::where(plaster), outline, 1);

    const auto& nodes = plaster->parent()->parent()->children();
    // The sparkle is told from other nodes by its particle file. The ASSERT below has to come
    // before the iterator is used, as it may be the end.
    const auto sparkle = std::ranges::find_if(nodes, [](const auto& node) {
        const auto* particles = dynamic_cast<const ParticleSystem*>(node.get());
        return particles && particles->file() == "ToolCompleteParticle.plist";
    });
    ASSERT_NE(sparkle, nodes.end());
    EXPECT_LT(distance((*sparkle)->position(), outline), 1);
}

TEST_F(Level1, ANailGoesOnlyIntoTheHoleWhoseTurnItIs) {
    launch();
    const Sprite* bowl = reach("Horse_StufPop_KilBowl_1.png");
    const std::vector<Sprite*> holes = Player::all("Horse_StufPop_Kil_Anim_1.png");
    // The fifth hole is tried while it is the first one's turn. The nail must neither stay there
    // nor be used up.
    player->carry(Player::where(bowl), Player::where(holes[4]), 12);
    EXPECT_FALSE(holes[4]->visible());
    player->wait(0.6s);
    EXPECT_FALSE(holes[0]->visible());
    EXPECT_TRUE(bowl->children().front()->visible()) << "the first nail is back in the bowl";

    player->carry(Player::where(bowl), Player::where(holes[0]), 12);
    EXPECT_TRUE(holes[0]->visible());
    // A hole that just shows where to go has another tint; the plain one marks a nail that is in.
    EXPECT_EQ(holes[0]->tint(), Color{});
    EXPECT_TRUE(isReady(bowl));
}

TEST_F(Level1, KnittingThatIsInterruptedGoesOnFromWhereItStopped) {
    launch();
    const Sprite* hand = reach("HorseClothPop_Hand_2.png");
    const Node* popup = Player::seen("HorseClothPop_Girl.png")->parent();
    const std::vector<Sprite*> cloths = Player::all("Horse_Cloth_%d.png");
    // Several cloths share this name pattern, so the one in the popup is picked by its parent.
    const Sprite* blanket = *std::ranges::find(cloths, popup, &Node::parent);
    const auto knit = [&](int moves) {
        player->press(Player::where(hand));
        player->rub(Player::where(hand), moves);
        player->lift();
        player->wait(0.4s);
        return blanket->scale().x;
    };
    // Each move adds 0.001 to the scale: 400 moves give 0.4 and 500 more give 0.9. Of the last
    // 100, 50 are enough to reach 0.95, where it snaps to 1. The tolerance allows for two moves.
    EXPECT_NEAR(knit(400), 0.4, 0.002);
    EXPECT_EQ(hand->rotation(), 0);
    EXPECT_EQ(Player::allSeen("Common_hand.png").size(), 2);
    EXPECT_NEAR(knit(500), 0.9, 0.002);
    EXPECT_EQ(knit(100), 1) << "it snaps to full size at 0.95";
}

// The play-through does the egg first.
TEST_F(Level1, TheHorseComesBackDressedEightSecondsAfterItsDrinkAndTheEggMayComeLast) {
    launch();
    enterStable();
    waterHorse();
    EXPECT_GT(Player::seen(kHorse)->z(), Player::seen(kBucket)->z()) << "the bucket hides the muzzle";
    // The two waits enclose the change: at 7.9 seconds the stable is still there, at 8.5 the yard
    // has to be back.
    player->wait(7.9s);
    EXPECT_TRUE(Player::isIn<HorseCleanView1>());
    player->wait(0.6s);
    ASSERT_TRUE(Player::isIn<AnimalClean_View1>());
    EXPECT_TRUE(Player::seen("Horse_Cloth_6.png"));
    EXPECT_TRUE(Player::seen("Horse_Leg_Stuff.png"));
    EXPECT_FALSE(Player::ready(kHorse));
    EXPECT_EQ(timesEnded(), 0);
    Walkthrough::of(1).playToEnd(*player);
}

TEST_F(Level1, TheStrokesAloneAreSavedAndShowOnTheEggInTheYard) {
    launch({.window = {2340, 1080}, .gl = true});
    player->tap(reach(kEgg));
    player->wait(1.7s);
    pickFromList(*player, kBrushes, 7);
    player->carry(centredOrigin() + Point{540, 420}, centredOrigin() + Point{800, 420});
    player->tap(Player::ready("Popup_CloseBtn.png"));
    player->wait(6s);

    constexpr Pixel kRed{250, 20, 30, 255};
    std::ifstream file(files().writablePath("EggColorPhoto.png"), std::ios::binary);
    const Image saved = decodePng(std::string(std::istreambuf_iterator(file), {}));
    // The file has the design size whatever the window, so the stroke from (540, 420) to (800,
    // 420) is found at the same coordinates in it. At y 360, off the stroke, the picture must be
    // transparent.
    ASSERT_EQ(Size(saved.width, saved.height), kDesignSize);
    EXPECT_EQ(saved.at(572, 420), kRed);
    EXPECT_EQ(saved.at(572, 360).alpha, 0);

    const Sprite* painting = Player::seen(files().writablePath("EggColorPhoto.png"));
    ASSERT_TRUE(painting);
    const Image screen = player->screen();
    EXPECT_EQ(pixelAt(screen, painting->toScene()({572, 420})), kRed);
    // This point lies under the stroke as well, which runs on to 800, yet it must not be red in
    // the yard: the painting shows on part of its area.
    EXPECT_NE(pixelAt(screen, painting->toScene()({780, 420})), kRed);
}

TEST_F(Level1, APaintingThatCannotBeWrittenIsLeftOut) {
    launch({.gl = true});
    player->expectWarnings();
    const std::string path = files().writablePath("EggColorPhoto.png");
    // A folder that is not empty now stands at the painting's own path, so no file can be written
    // there. The path is known once the game runs, hence after launch.
    std::filesystem::create_directories(path + "/in the way");
    Walkthrough::of(1).playToEnd(*player);
    EXPECT_FALSE(Player::seen(path));
}

TEST_F(Level1, ARewardFreesOnlyItsOwnLocksAndTheyStayFreeAfterARestart) {
    const TempFolder data;
    for (const bool firstRun : {true, false}) {
        launch({.dataFolder = data.path(), .ads = true});
        for (const std::string_view list : {kBrushes, kWools}) {
            SCOPED_TRACE(list);
            reach(list);
            // In the first run this also proves the locks separate: when the wools' turn comes,
            // the brushes have already been freed, and the wools must still show their badge.
            ASSERT_EQ(Player::seen(kBadge) != nullptr, firstRun);
            if (!firstRun) continue;
            pickFromList(*player, list, 3);
            player->wait(0.6s);
            player->tap(Player::seen("KV_watch.png"));
            OrbenzaOnUserEarnedReward();
            player->wait(0.5s);
            EXPECT_FALSE(Player::seen(kBadge));
        }
        EXPECT_EQ(store().getInt("KV_ThumbButtons1"), 1);
        EXPECT_EQ(store().getInt("KV_Level_01_ThumbButtons1"), 1);
        // The player is a member of the fixture and would outlive the local folder, so it is ended
        // here, before the next run opens the same data.
        player.reset();
    }
}

class Level1Home : public Level1, public testing::WithParamInterface<int> {
protected:
    /// Presses home so many frames before a change of scene that is due in `due`. The question must be asked by the
    /// scene in which it was pressed, and the change must follow the answer.
    template <class From, class To>
    void interruptChange(Time due) {
        // Has to be called right after the action that starts the change, since `due` counts from
        // there. At 60 frames a second, 24 frames before 8 seconds means a press at 7.6.
        player->wait(due - player->frameTime * GetParam());
        pressHome();
        player->wait(2s);
        ASSERT_TRUE(Player::isIn<From>());
        player->tap(Player::seen("No_Button.png"));
        player->wait(2s);
        ASSERT_TRUE(Player::isIn<To>());
        EXPECT_TRUE(input().enabled());
        EXPECT_EQ(open_check, 0);
    }
};

TEST_P(Level1Home, JustBeforeTheStableComesOrGoesAsksFirst) {
    launch();
    const Sprite* horse = reach(kHorse);
    // Opening the menu takes 0.7 seconds, longer than the 0.5 until the stable comes, so it is
    // done before the horse is tapped.
    openGearMenu();
    player->tap(horse);
    // The inner brackets keep the comma between the template arguments from splitting the macro's
    // argument.
    ASSERT_NO_FATAL_FAILURE((interruptChange<AnimalClean_View1, HorseCleanView1>(0.5s)));
    openGearMenu();
    waterHorse();
    ASSERT_NO_FATAL_FAILURE((interruptChange<HorseCleanView1, AnimalClean_View1>(8s)));
    Walkthrough::of(1).playToEnd(*player);
}

// The question comes 24 frames after the press.
INSTANTIATE_TEST_SUITE_P(FramesBefore, Level1Home, testing::Values(3, 24));

class Level1Window : public testing::TestWithParam<Size> {};

TEST_P(Level1Window, IsFilledByTheYardFromAfarAndCloseByAndByTheStable) {
    Player player({.window = GetParam(), .gl = true});
    player.enterLevel(1);
    const Walkthrough& walkthrough = Walkthrough::of(1);
    walkthrough.playUntil(player, [] { return Player::ready("V1_PnlTool_Soap.png"); });
    player.wait(1s);
    EXPECT_EQ(bareEdgePixels(player.screen()), 0) << "from afar";

    // The yard stays close by while the tool is held, so the screen is read before the finger
    // lifts.
    player.press(Player::where(Player::ready("V1_PnlTool_Soap.png")));
    player.wait(0.6s);
    EXPECT_EQ(bareEdgePixels(player.screen()), 0) << "at the pigs";
    player.lift();

    walkthrough.playUntil(player, [] { return Player::ready(kHorse); });
    player.wait(1s);
    player.tap(Player::ready(kHorse));
    ASSERT_TRUE(player.waitUntil(Player::isIn<HorseCleanView1>));
    player.wait(2s);
    EXPECT_EQ(bareEdgePixels(player.screen()), 0) << "in the stable";
}

INSTANTIATE_TEST_SUITE_P(, Level1Window, testing::ValuesIn(windowShapes()), nameOfShape);

TEST_F(Level1, LeavingFromTheStableEndsTheYardToo) {
    launch();
    // A weak pointer, so that the test itself does not keep the yard alive. The yard must live on
    // behind the stable until Yes is tapped, and then go together with it.
    const std::weak_ptr<Node> yard = scenes().running()->weak_from_this();
    enterStable();
    player->wait(1.6s);
    openGearMenu();
    pressHome();
    player->wait(0.5s);
    EXPECT_FALSE(yard.expired());
    player->tap(Player::seen("Yes_Button.png"));
    EXPECT_TRUE(Player::isIn<LevelScreen>());
    EXPECT_TRUE(yard.expired());
}

}  // namespace
}  // namespace farm
