/*
 * Pins down the rules of level 9 in numbers: how many moves clean a spot, how long a pour lasts,
 * which drops are refused and when the end is logged. The Level9 tests let playTo run the
 * walkthrough until a given picture is ready, and then move the finger themselves. The points they
 * use are therefore tied to the level's layout, and the waits to its timings.
 */
#include "player/chores.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(9);

TEST(Level9Window, TheBackgroundFillsTheWidestAndTheTallestWindow) {
    // The shapes are about 2.37 to 1 and 1.33 to 1, so a background scaled for one alone would
    // leave gaps in the other.
    for (const Size window : {Size{2560, 1080}, Size{2048, 1536}}) {
        Player player({.window = window});
        player.enterLevel(9);
        EXPECT_TRUE(Player::coversWindow(Player::seen("V9_BG.png"))) << nameOf(window);
    }
}

class Level9 : public ChoresTest {
protected:
    Level9() : ChoresTest(9) {}
};

TEST_F(Level9, TheMangoesWaitForTheLitterAndEachNeedsAFreeSlot) {
    const Sprite* mango = the("V9_MengoInBottom.png");
    const auto onStall = [] { return Player::allSeen("V9_MengoOnStall.png").size(); };
    player.wait(2.6s);
    // The litter has not been cleared yet, so this carry must leave the stall at eight.
    player.carry({550, 60}, {900, 230});
    EXPECT_EQ(onStall(), 8);

    playTo("V9_MengoInBottom.png");
    // Let go away from the slots, the mango must return to its starting point.
    player.carry(mango->position(), {400, 300});
    EXPECT_EQ(mango->position(), Point(578, 76));
    EXPECT_FALSE(Player::seen("Common_hand.png"));

    // Both mangoes are dropped on this one slot. The first fills it, 8 + 1 = 9, and the second is
    // refused, which leaves two at the bottom.
    constexpr Point kOverFirstSlotOnly{960, 285};
    player.carry(mango->position(), kOverFirstSlotOnly, 1);
    player.carry({732, 36}, kOverFirstSlotOnly, 1);
    EXPECT_EQ(onStall(), 9);
    EXPECT_EQ(Player::allSeen("V9_MengoInBottom.png").size(), 2);
}

TEST_F(Level9, WipingAndSoakingTake123MovesAcrossARelease) {
    // Counts the moves until the dirt's opacity is down to 10, with a release after the first 23.
    // A total of 123 means that the second hold needed just 100, so the release cost no progress.
    const auto movesToClear = [&](std::string_view icon, Point at, const Sprite* dirt) {
        const Point home = Player::where(playTo(icon));
        player.press(home);
        const int before = player.rub(at, 23);
        player.lift();
        EXPECT_TRUE(player.audio().looping.empty());
        EXPECT_EQ(rings() + arrows(), 0);
        // Gives the tool time to get home, where the next press picks it up again.
        player.wait(0.7s);
        player.press(home);
        return before + player.rub(at, 200, [&] { return dirt->opacity() <= 10; });
    };
    EXPECT_EQ(movesToClear("V1_PnlTool_TissuePaper.png", {385, 200}, the("V9_StoleDirt_1.png")), 123);
    EXPECT_EQ(movesToClear("V3_Pnl_Tool_5.png", {536, 190}, the("V9_SandInClay.png")), 123);

    // The jug is on its way home, and its hidden icon must not hand it out again.
    player.press({124, 149});
    EXPECT_FALSE(player.isLooping("add_water.mp3"));
}

TEST_F(Level9, StitchesComeInOrderHalfASecondApartAndSurviveARelease) {
    const auto stitches = [&] { return player.timesPlayed("SofaSteplar.mp3"); };
    // Puts the needle's point, not the finger, on the marker: for (573, 309) the finger goes to
    // (443, 279).
    const auto pointAt = [&](Point marker) { player.moveTo(marker - Point{130, 30}); };
    player.press(Player::where(playTo("V9_UseTool_Niddle.png")));
    // This marker is not the first in order, so reaching it must sew nothing.
    pointAt({573, 309});
    EXPECT_EQ(stitches(), 0);
    pointAt({555, 454});
    // The needle is here before half a second has passed since the first stitch, so the count must
    // stay at one.
    pointAt({567, 375});
    EXPECT_EQ(stitches(), 1);

    player.lift();
    EXPECT_FALSE(Player::seen("V9_Popup_Cloth_Stickes.png"));
    player.wait(0.7s);
    player.press({309, 186});
    // The same marker counts now, because the wait is over and the first stitch was kept through
    // the release.
    pointAt({567, 375});
    EXPECT_TRUE(Player::seen("V9_Popup_Cloth_3.png"));

    playTo("V9_PnlTool_Sand.png");
    EXPECT_EQ(stitches(), 5);
    EXPECT_FALSE(Player::seen("V9_Stall_Cloth_Crack.png"));
    EXPECT_EQ(player.timesPlayed("pop up Window close.mp3"), 0);
}

TEST_F(Level9, TheScoopGoesBackIntoItsBucketOrPoursForThreeSecondsByItself) {
    const Point bucket = Player::where(playTo("V9_PnlTool_Sand.png"));
    audio().loopEffect("SparkleSFX_1.mp3");  // stands for whatever is still sounding
    player.carry(bucket, {700, 500});
    EXPECT_TRUE(player.audio().looping.empty());
    EXPECT_TRUE(Player::seen("V9_PnlTool_Sand_2.png"));
    player.wait(0.7s);
    EXPECT_TRUE(Player::ready("V9_PnlTool_Sand.png"));

    player.carry(bucket, {440, 142}, 1);
    player.wait(1.5s);
    // A second carry during the pour must neither stop nor prolong it. The waits make 1.5 + 1.3 =
    // 2.8 s with the sound still on, and 0.2 s later it must be off.
    player.carry(bucket, {700, 500}, 1);
    player.wait(1.3s);
    EXPECT_TRUE(player.isLooping("pouring_salt.mp3"));
    player.wait(0.2s);
    EXPECT_FALSE(player.isLooping("pouring_salt.mp3"));
    player.wait(0.6s);
    EXPECT_TRUE(Player::ready("V3_Pnl_Tool_5.png"));
}

TEST_F(Level9, TheFruitBoardOpensOnceAndOnlyWhenTheClayIsMixed) {
    const auto opened = [&] { return player.timesPlayed("pop up Window open.mp3"); };
    const Point board = the("V9_FruitBoard_1.png")->position();
    player.wait(2.6s);
    // Both early taps must do nothing, so the only opening sound counted is that of the cloth
    // popup.
    player.tap(board);
    playTo("V3_Pnl_Tool_5.png");
    player.tap(board);
    EXPECT_EQ(opened(), 1);  // the cloth's

    playTo("V9_FruitBoard_1.png");
    player.tap(board);
    EXPECT_EQ(opened(), 2);
    EXPECT_FALSE(Player::ready("V9_FruitBoard_1.png"));
}

TEST_F(Level9, APieceFitsOnlyItsOwnPlaceInAnyOrder) {
    const Sprite* piece = playTo("V9_BoardPop_ThumbPart_5.png");
    // Piece 5 is dropped away from its own place, so it must fly back and leave the board empty.
    player.carry(piece->position(), {404, 361}, 1);
    player.wait(0.7s);
    EXPECT_FALSE(Player::seen("V9_BoardPop_UsePart_%d.png"));
    EXPECT_EQ(piece->position(), Point(827, 134));

    // Counts down, while the walkthrough lays the pieces from 1 to 5, to show that the order is
    // free.
    for (int number = 5; number >= 1; --number) {
        player.carry(Player::where(Player::ready(numbered("V9_BoardPop_ThumbPart_%d.png", number))),
                     the(numbered("V9_BoardPop_UsePart_%d.png", number))->position(), 1);
        player.wait(0.5s);
    }
    // With the last 0.5 s of the loop, the end must not be logged at 3.0 s but must be at 3.2 s.
    player.wait(2.5s);
    EXPECT_TRUE(Player::seen("V9_FruitBoard_2.png"));
    EXPECT_EQ(player.timesCalled("logEvent(VegStoreViewEnd)"), 0);
    player.wait(0.2s);
    EXPECT_EQ(player.timesCalled("logEvent(VegStoreViewEnd)"), 1);
}

}  // namespace
}  // namespace farm
