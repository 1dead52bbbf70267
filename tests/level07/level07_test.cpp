/*
 * Plays level 7 by touch and checks how its chores count moves, survive a release and hand over to
 * the next one. The Level7 tests share the player of their fixture: playTo or stopAt brings the
 * game to a stage, and the test goes on by hand from there. The Level7Window tests make a player
 * of their own for each window shape, since the shape has to be set before the level is entered.
 */
#include <algorithm>

#include "player/chores.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(7);

class Level7 : public ChoresTest {
protected:
    Level7() : ChoresTest(7) {}
};

TEST_F(Level7, APileTakesTwoStrokesAndRestsBetweenThem) {
    const Sprite* pile = the("V7WaterM_BroomDirt_1.png");
    player.press(Player::where(playTo("V7WaterM_PnlTool_Broom.png")));
    // Five moves on the spot make only one stroke: the pile shifts once and one sound plays. The
    // pause lets it come to rest, and the next touch is the second stroke that removes it.
    player.rub({300, 160}, 5);
    player.wait(0.5s);
    EXPECT_EQ(pile->position(), Point(360, 51));
    EXPECT_EQ(player.timesPlayed("towel.mp3"), 1);

    player.moveTo({340, 160});
    player.wait(0.6s);
    EXPECT_FALSE(pile->visible());
}

TEST_F(Level7, AClumpIsCutOnceAndLitterThatIsLetGoLiesDownAgain) {
    const Point scissors = Player::where(playTo("V3_Pnl_Tool_6.png"));
    player.carry(scissors, {1043, 428}, 1);
    // The carry has already let go of the scissors, so the cut must run on by itself and end
    // within 2.6 s.
    EXPECT_TRUE(player.isLooping("GrassCut.mp3"));
    player.wait(2.6s);
    EXPECT_FALSE(player.isLooping("GrassCut.mp3"));
    // Going back to the same clump must not start a second cut, so the sound has still played once
    // and two arrows are left.
    player.press(scissors);
    player.moveTo({1043, 428});
    EXPECT_EQ(arrows(), 2);
    EXPECT_EQ(player.timesPlayed("GrassCut.mp3"), 1);

    const Sprite* leaf = playTo("V7WaterM_FrontLeaf_1.png");
    player.press(leaf->position());
    player.dragTo({400, 400});
    EXPECT_EQ(rings(), 0);
    // A touch that the system cancels must act like a release: the leaf returns to its place and
    // the six rings, hidden while it was held, show again.
    player.cancelTouch();
    player.wait(0.3s);
    EXPECT_EQ(leaf->position(), Point(404, 102));
    EXPECT_EQ(rings(), 6);

    player.carry(leaf->position(), {1019, 200});
    player.wait(0.3s);
    EXPECT_EQ(rings(), 5);
}

TEST_F(Level7, FurrowsSeedsAndPlantsCountTheirMovesAcrossARelease) {
    const auto movesUntil = [&](std::string_view icon, Point at, const std::function<bool()>& done) {
        const Point home = Player::where(playTo(icon));
        player.press(home);
        // Five moves are made before the release and the rest after it, and the sum must equal the
        // full count: 5 + 15 for a furrow, 5 + 5 for the seeds, 5 + 91 for a plant. If the release
        // lost moves, each sum would be 5 too high.
        const int before = player.rub(at, 5);
        player.lift();
        EXPECT_TRUE(player.audio().looping.empty());
        EXPECT_EQ(arrows(), 0);
        player.wait(0.7s);
        player.press(home);
        return before + player.rub(at, 200, done);
    };
    EXPECT_EQ(
        movesUntil("V3_Pnl_Tool_3.png", {300, 432}, [] { return the("V7WaterM_Grass_Line_2.png")->opacity() == 255; }),
        20);
    EXPECT_EQ(movesUntil("V3_Pnl_Tool_4.png", {300, 432}, [] { return the("V7WaterM_Seed.png")->opacity() == 255; }),
              10);
    EXPECT_EQ(movesUntil("V3_Pnl_Tool_5.png", {160, 420},
                         [] { return the("V7WaterM_GreenWaterMeln_1.png")->opacity() == Inert; }),
              96);
    EXPECT_EQ(the("V7WaterM_Seed.png")->opacity(), 0);
}

TEST_F(Level7, ASeedBagThatIsOnlyTappedGoesHomeWithoutPouring) {
    player.tap(playTo("V3_Pnl_Tool_4.png"));
    player.wait(0.4s);
    // The cast is to a reference, so it throws if the first child is not a particle system, and
    // the test cannot pass by looking at the wrong node.
    EXPECT_FALSE(dynamic_cast<ParticleSystem&>(*the("V3_Use_Tool_4.png")->children().at(0)).emitting());
}

TEST_F(Level7, TheLastFaceChosenIsCarvedIn190Moves) {
    player.tap(playTo("V7_Pop1_Face_1.png"));
    player.wait(0.7s);
    player.tap(the("V7_Pop1_Face_3.png"));
    player.wait(0.7s);
    player.tap(Player::ready("Popup_DoneBtn.png"));
    player.wait(1.1s);

    const Sprite* knife = the("V7WaterM_UseTool_Knife.png");
    player.press(Player::where(knife));
    // These 20 moves must not count. The face is carved after 90 moves on the melon before the
    // release and 100 after it.
    player.rub({850, 300}, 20);  // beside the melon
    player.rub({580, 280}, 90);
    player.lift();
    player.wait(0.7s);
    player.press({330, 183});
    EXPECT_EQ(player.rub({580, 280}, 200, [&] { return knife->opacity() != Ready; }), 100);

    player.wait(2.8s);
    EXPECT_FALSE(Player::seen("V7_Pop1_WaterMelon.png"));
    EXPECT_TRUE(Player::seen("V7_Pop1_UseFaceShap_3.png"));
}

TEST_F(Level7, AQuickDoneLeavesNoFaceToChoose) {
    stopAt([] { return Player::ready("V7_Pop1_Face_1.png") != nullptr; });
    player.tap(the("V7_Pop1_Face_1.png"));
    player.wait(0.6s);
    player.tap(Player::ready("Popup_DoneBtn.png"));
    EXPECT_FALSE(player.waitUntil([] { return Player::ready("V7_Pop1_Face_%d.png") != nullptr; }, 1s));
}

TEST_F(Level7, TheShirtCanBeTakenEvenIfTheStrawWasPlacedBeforeItFlewIn) {
    stopAt([] { return Player::ready("V7WaterM_PnlTool_Stick_3.png") != nullptr; });
    player.carry(Player::where(the("V7WaterM_PnlTool_Stick_3.png")), {800, 200}, 1);
    player.wait(2s);
    ASSERT_TRUE(Player::seen("V7WaterM_Stick_Grass.png"));

    player.press(Player::where(Player::ready("V7WaterM_PnlTool_Shirt.png")));
    EXPECT_TRUE(Player::seen("V7WaterM_Stick_Dress_2.png"));
    player.lift();
    EXPECT_FALSE(Player::seen("V7WaterM_Stick_Dress_2.png"));
}

TEST_F(Level7, TheHeadGoesHomeFromAWrongDropAndEndsTheLevelASecondAfterTheRightOne) {
    stopAt([] { return Player::seen("Common_hand.png") != nullptr; });
    const Sprite* melon = the("V7WaterM_GreenWaterMeln_12.png");
    player.carry(Player::where(melon), {300, 400});
    player.wait(0.7s);
    EXPECT_EQ(melon->position(), Point(500, 97));

    player.carry(Player::where(melon), {760, 260}, 1);
    // A drop near the right place snaps the melon onto it at once. The end is then logged between
    // 0.9 s and 1.05 s later.
    EXPECT_EQ(melon->position(), Point(802, 307));
    player.wait(0.9s);
    EXPECT_EQ(player.timesCalled("logEvent(WaterMelonViewEnd)"), 0);
    player.wait(0.15s);
    EXPECT_EQ(player.timesCalled("logEvent(WaterMelonViewEnd)"), 1);
}

class Level7Window : public testing::TestWithParam<Size> {};

TEST_P(Level7Window, TheCloudsWaitAndLeaveOutOfSight) {
    Player player({.window = GetParam()});
    player.enterLevel(7);
    const auto clouds = Player::all("View1_Cloud.png");
    ASSERT_EQ(clouds.size(), 5);
    EXPECT_TRUE(Player::allSeen("View1_Cloud.png").empty()) << "waiting";
    const Sprite* first = clouds.front();
    bool seenAtTheEnd = false;
    // The cloud drifts to the left, so the loop runs until a frame finds it further right than
    // before, which is its jump back to the start. The flag is not updated after that frame and
    // tells whether the cloud was in sight just before the jump.
    for (float x = first->position().x; first->position().x <= x; player.frame()) {
        x = first->position().x;
        seenAtTheEnd = std::ranges::count(Player::allSeen("View1_Cloud.png"), first) > 0;
    }
    EXPECT_FALSE(seenAtTheEnd) << "leaving";
}

TEST_P(Level7Window, TheFieldReachesEveryEdge) {
    Player player({.window = GetParam()});
    player.enterLevel(7);
    EXPECT_TRUE(Player::coversWindow(Player::all("V7WaterM_BG.png").at(0)));
}

INSTANTIATE_TEST_SUITE_P(, Level7Window, testing::ValuesIn(windowShapes()), nameOfShape);

}  // namespace
}  // namespace farm
