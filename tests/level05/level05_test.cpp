/*
 * Checks the counts, the order of steps and the choices of level 5, mostly from points that the
 * level's walkthrough has played up to. Work done by rubbing is measured in moves: rub returns how
 * many it made before its condition held, so a test can spend part of the total, put the tool back
 * and expect exactly the rest. The fixtures enter the level when built, with options for ads or
 * for a drawn screen whose pixels can be read. Sounds, counted or looping, show when work starts,
 * stops or repeats.
 */
#include <gmock/gmock.h>

#include "engine/widgets/particle_system.h"
#include "platform/orbenza.h"
#include "player/arrow_moves.h"
#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(5);

constexpr std::string_view kCan = "V3_Pnl_Tool_5.png";
constexpr std::string_view kMachine = "V5_PnlTool_Machine.png";
constexpr std::string_view kSeedBag = "V3_Pnl_Tool_4.png";
constexpr std::string_view kTissue = "V1_PnlTool_TissuePaper.png";
constexpr std::string_view kHammer = "V5_Statue_PnlHummer.png";
constexpr std::string_view kBrushes = "V1_NestPop_BrushThumb_%d.png";

class Level5 : public testing::Test {
protected:
    explicit Level5(const Player::Options& options = {}) : player(options) { player.enterLevel(5); }

    /// Until the thing can be taken: it is ready, and no hold is left.
    void playUntilReady(std::string_view picture) {
        Walkthrough::of(5).playUntil(player, [&] { return Player::ready(picture) != nullptr; });
        player.wait(1.1s);
    }
    void take(std::string_view picture) { player.press(Player::where(Player::ready(picture))); }
    // The wait gives the tool time to get home, so that the next take finds it ready.
    void putBack() {
        player.lift();
        player.wait(0.6s);
    }

    Player player;
};

TEST_F(Level5, APlantTakes96MovesAndKeepsThemWhenTheCanIsPutBack) {
    constexpr Point kOverThirdPlant{540, 330};
    playUntilReady(kCan);
    const Sprite* plant = Player::all("V5_Hence_Plant.png").at(2);
    take(kCan);
    player.rub(kOverThirdPlant, 40);
    putBack();
    EXPECT_FALSE(player.isLooping("add_water.mp3") || Player::seen(kArrowPicture));

    take(kCan);
    EXPECT_EQ(Player::allSeen(kArrowPicture).size(), 6);
    // The 40 moves before the can was put back and 56 now make the 96. If the count were lost,
    // this would run to 96.
    EXPECT_EQ(player.rub(kOverThirdPlant, 100, [&] { return plant->opacity() != Ready; }), 56);
    putBack();
    take(kCan);
    EXPECT_EQ(Player::allSeen(kArrowPicture).size(), 5);
}

TEST_F(Level5, TheCanLeavesTheFingerWhenTheLastPlantIsGrown) {
    playUntilReady(kCan);
    take(kCan);
    // The finger stays 100 to the left of each plant and 130 above it, because the water falls to
    // the right of the finger and below.
    for (const Sprite* plant : Player::all("V5_Hence_Plant.png"))
        player.rub(plant->position() + Point{-100, 130}, 96, [&] { return plant->opacity() != Ready; });
    player.rub({800, 300}, 28);
    // The finger is at x 800, so a can at x below 300 has let go of it. Four moves more and the
    // basket is ready.
    EXPECT_LT(Player::seen("V3_Use_Tool_5.png")->position().x, 300);
    player.rub({800, 300}, 4);
    EXPECT_TRUE(Player::ready("V5_PnlTool_Basket.png"));
    EXPECT_EQ(player.timesPlayed("Panel Exit.mp3"), 1);
}

TEST_F(Level5, TheMachineBreaksOnceHoweverOftenItIsSentToTheGrass) {
    playUntilReady(kMachine);
    // Sixty drops in a row must give one breakdown and one popup, not one for each drop.
    for (int tries = 0; tries < 60; ++tries) {
        player.carry({108, 357}, {750, 370}, 1);  // where the two patches meet
        player.wait(0.1s);
    }
    EXPECT_EQ(player.timesPlayed("TapSFX6.mp3"), 1);
    EXPECT_EQ(player.timesPlayed("pop up Window open.mp3"), 1);
    EXPECT_TRUE(Player::seen("V5_GrassRoll_1_2.png") && Player::seen("V5_Grass.png"));
    EXPECT_FALSE(Player::seen("V5_GrassRoll_Shadow.png"));
    EXPECT_EQ(Player::seen(kMachine)->opacity(), Spent);

    playUntilReady(kSeedBag);
    // Still 1: once mended, the machine rolls the second patch without breaking again.
    EXPECT_EQ(player.timesPlayed("TapSFX6.mp3"), 1);
    EXPECT_TRUE(Player::seen("V5_GrassRoll_2_2.png") && Player::seen("V5_GrassRoll_Shadow.png"));
}

TEST_F(Level5, TheMachineIsMendedInOrderAndWrongDropsCostNothing) {
    constexpr std::string_view kHandle = "V5_MachinePnlTool.png";
    constexpr Point kFirstPlug{645, 335};
    constexpr Point kSecondPlug{600, 370};
    playUntilReady(kHandle);
    // With the handle still missing the plug must not answer. The spark count of 0 further down
    // covers this tap and the one on the second plug.
    player.tap(kFirstPlug);
    player.carry({553, 108}, {850, 200});
    player.wait(0.6s);
    EXPECT_EQ(Player::ready(kHandle)->position(), Point(553, 108));

    player.carry({553, 108}, {502, 429}, 1);
    player.wait(0.6s);
    player.tap(kSecondPlug);
    EXPECT_EQ(player.timesPlayed("eSpark.mp3"), 0);

    player.press(kFirstPlug);
    EXPECT_TRUE(player.isLooping("eSpark.mp3"));
    player.cancelTouch();
    EXPECT_FALSE(player.isLooping("eSpark.mp3"));
    player.carry(kFirstPlug, {400, 200});
    // One spark for the cancelled hold and one for the wrong drop; neither may leave the sound
    // looping or the wire joined.
    EXPECT_EQ(player.timesPlayed("eSpark.mp3"), 2);
    EXPECT_FALSE(player.isLooping("eSpark.mp3") || Player::seen("V5_Machine_Wire_1_2.png"));
    player.carry(kFirstPlug, {704, 390});
    player.carry(kSecondPlug, {681, 364});
    EXPECT_EQ(Player::allSeen("V5_Machine_Wire_%d_2.png").size(), 2);
}

TEST_F(Level5, SowingCounts70MovesOverTheBedAndATappedBagStaysShut) {
    constexpr Point kOverBed{500, 320};
    playUntilReady(kSeedBag);
    take(kSeedBag);
    putBack();
    const Sprite* bag = Player::all("V3_Use_Tool_4.png").at(0);
    // The bag's first child has to be a particle system; the cast to a reference throws otherwise,
    // and the test fails.
    EXPECT_FALSE(dynamic_cast<ParticleSystem&>(*bag->children().at(0)).emitting());
    EXPECT_EQ(bag->rotation(), 0);

    take(kSeedBag);
    // These 80 moves beside the bed count for nothing: 30 over it before the bag is put back and
    // 40 after make the 70.
    player.rub({900, 500}, 80);
    player.rub(kOverBed, 30);
    putBack();
    take(kSeedBag);
    EXPECT_EQ(player.rub(kOverBed, 100, [&] { return !player.isLooping("pouring_salt.mp3"); }), 40);
}

TEST_F(Level5, TheDirtTakes123MovesAndEachDentThreeBlows) {
    playUntilReady(kTissue);
    take(kTissue);
    player.rub({559, 403}, 100);
    putBack();
    take(kTissue);
    // The dirt keeps the first 100 moves while the tissue is away, so 23 are left of the 123.
    EXPECT_EQ(player.rub({559, 403}, 100, [] { return !Player::seen("V5_Chadyo_BasketDirt.png"); }), 23);
    player.lift();

    for (const int dent : {1, 2}) {
        ASSERT_TRUE(player.waitUntil([] { return Player::ready(kHammer); }, 2s));
        EXPECT_FALSE(Player::seen(kBrushes));
        // One drop over both dents mends only one, so the blows add up to 3 and then 6, and each
        // round needs the hammer ready again.
        player.carry({555, 137}, {650, 350}, 1);  // over both
        player.wait(2.5s);
        EXPECT_EQ(player.timesPlayed("Hummer.mp3"), 3 * dent);
        EXPECT_FALSE(Player::seen(numbered("V5_Statue_Bucket_Dent_%d.png", dent)));
    }
    player.wait(1.7s);
    EXPECT_TRUE(Player::ready(kBrushes));
}

TEST_F(Level5, TheJumperTakes951MovesAndIsKnittedInTheLastWoolChosen) {
    constexpr std::string_view kWools = "HorseClothPop_PnlWool_%d.png";
    constexpr std::string_view kHand = "HorseClothPop_Hand_2.png";
    playUntilReady(kWools);
    player.wait(0.6s);
    for (const int wool : {2, 5}) {
        pickFromList(player, kWools, wool);
        player.wait(0.6s);
    }
    player.tap(Player::ready("Popup_DoneBtn.png"));
    ASSERT_TRUE(player.waitUntil([&] { return Player::ready(kHand); }, 2s));

    const Sprite* hand = Player::ready(kHand);
    player.press(Player::where(hand));
    player.rub(player.finger(), 500);
    putBack();
    player.press(Player::where(hand));
    // The knitting keeps its first 500 moves, which leaves 451 of the 951.
    EXPECT_EQ(player.rub(player.finger(), 500, [&] { return hand->opacity() != Ready; }), 451);
    player.lift();

    Walkthrough::of(5).playToEnd(player);
    EXPECT_EQ(WhichHorseCloth, 5);
    EXPECT_TRUE(Player::seen("V5_Cloth_5.png") && Player::seen("V5_Cloth_5_Back.png"));
}

class Level5WithAds : public Level5 {
protected:
    Level5WithAds() : Level5({.ads = true}) {}
};

TEST_F(Level5WithAds, AVideoForTheColoursLeavesTheWoolsLocked) {
    playUntilReady(kHammer);
    Walkthrough::of(5).playUntil(player, [] { return Player::seen(kBrushes); });
    player.wait(1.1s);
    pickFromList(player, kBrushes, 3);
    player.wait(0.6s);
    player.tap(Player::seen("KV_watch.png"));
    OrbenzaOnUserEarnedReward();
    player.wait(0.5s);
    EXPECT_FALSE(Player::seen("KV_video_bt.png"));
    EXPECT_EQ(store().getInt("KV_Level_5_ThumbButtons1"), 1);

    playUntilReady("HorseClothPop_PnlWool_%d.png");
    // The reward was stored for the brushes alone, so the video mark still shows among the wools.
    EXPECT_TRUE(Player::seen("KV_video_bt.png"));
    Walkthrough::of(5).playToEnd(player);
    EXPECT_EQ(WhichHorseCloth, 2);
    EXPECT_TRUE(Player::seen("V5_Cloth_2.png") && Player::seen("V5_Cloth_2_Back.png"));
}

class Level5Painting : public Level5, public testing::WithParamInterface<Size> {
protected:
    // GetParam is static in GoogleTest, so it can be called here, before the parameter base is
    // built.
    Level5Painting() : Level5({.window = GetParam(), .gl = true}) {}

    bool isRedAt(Point design) {
        // Adding the centred origin lets one design point serve every window shape. A pixel of
        // (250, 30, 40) passes; (250, 60, 40) fails by its green.
        const Pixel pixel = pixelAt(player.screen(), centredOrigin() + design);
        return pixel.red > 240 && pixel.green < 40 && pixel.blue < 50;
    }
};

TEST_P(Level5Painting, LandsOnTheScarecrowWhereItWasPaintedAndNowhereElse) {
    Walkthrough::of(5).playUntil(player, [] { return Player::seen(kBrushes); });
    player.wait(1.1s);
    pickFromList(player, kBrushes, 7);
    // From beside the eye outwards, far past the pail's edge.
    player.carry(centredOrigin() + Point{595, 420}, centredOrigin() + Point{800, 420});
    player.tap(Player::ready("Popup_CloseBtn.png"));
    player.wait(5s);

    // Only the first point may have taken the paint; the other two, 117 to its left and 58 to its
    // right, must not be red.
    EXPECT_TRUE(isRedAt({1052, 416}));
    EXPECT_FALSE(isRedAt({935, 415}));
    EXPECT_FALSE(isRedAt({1110, 410}));
}

INSTANTIATE_TEST_SUITE_P(, Level5Painting, testing::ValuesIn(windowShapes()), nameOfShape);

/// The yard reaches every edge of the window, and the clouds wait out of sight before they drift across it.
class Level5Window : public testing::TestWithParam<Size> {};

TEST_P(Level5Window, ShowsTheYardToItsEdgesAndNoCloudBeforeItsTime) {
    Player player({.window = GetParam()});
    player.enterLevel(5);
    EXPECT_TRUE(Player::coversWindow(Player::seen("V5_Background.png")));
    // The matcher prints the clouds it finds if the list is not empty.
    EXPECT_THAT(Player::allSeen("View1_Cloud.png"), testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(, Level5Window, testing::ValuesIn(windowShapes()), nameOfShape);

}  // namespace
}  // namespace farm
