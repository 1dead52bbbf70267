/*
 * Checks how level 10 answers right and wrong fruit, a mere tap, and the final drink. The Level10
 * fixture enters the level and waits for the first wish; the tests then read the wanted fruit from
 * the thought picture and carry bags to the mouth themselves. Several tests wait to just before
 * and just after a moment, to fix when it comes.
 */
#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(10);

TEST(Level10Window, TheBackgroundFillsTheWidestAndTheTallestWindow) {
    for (const Size window : {Size{2560, 1080}, Size{2048, 1536}}) {
        Player player({.window = window});
        player.enterLevel(10);
        EXPECT_TRUE(Player::coversWindow(Player::seen("V10_BG.png"))) << nameOf(window);
    }
}

constexpr Point kMouth{637, 343};

class Level10 : public testing::Test {
protected:
    Level10() {
        player.enterLevel(10);
        player.wait(2.5s);
    }

    // Character 15 of V10_ThinkFruit_3.png is the digit 3. A wish must be showing, or there is no
    // sprite to read.
    static int wanted() { return Player::seen("V10_ThinkFruit_%d.png")->picture()[15] - '0'; }
    static Point bag(int fruit) { return Player::where(Player::seen(numbered("V10_BagFruit_%d.png", fruit))); }

    Player player;
};

TEST_F(Level10, TheHorseWearsTheFirstClothWhenNoneWasKnitted) { EXPECT_TRUE(Player::seen("Horse_Cloth_1.png")); }

TEST_F(Level10, AWrongFruitIsRefusedAndHoldsTheLevel) {
    const int fruit = wanted();
    // The remainder keeps the number within 0 to 4 and never equal to the wanted one: 4 gives 0.
    player.carry(bag((fruit + 1) % 5), kMouth, 1);
    EXPECT_EQ(player.timesPlayed("TapSFX6.mp3"), 1);

    // After a refusal even the right fruit is ignored at 1.3 s, and accepted 0.2 s later.
    player.wait(1.3s);
    player.carry(bag(fruit), kMouth, 1);
    EXPECT_EQ(player.timesPlayed("HorseEatingSFX.mp3"), 0);
    EXPECT_FALSE(Player::seen("V10_MoveFruit_%d.png"));

    player.wait(0.2s);
    player.carry(bag(fruit), kMouth, 1);
    EXPECT_TRUE(player.isLooping("HorseEatingSFX.mp3"));
}

TEST_F(Level10, ATapOnABagShowsNoFruit) {
    player.tap(bag(0));
    EXPECT_EQ(player.timesPlayed("Panel Exit.mp3"), 1);
    player.frameTime = 1ms;  // A real frame may fall on any moment of the way home.
    // The wait must run out: at 1 ms a frame, about 600 frames are searched for a glimpse of the
    // fruit.
    EXPECT_FALSE(player.waitUntil([] { return Player::seen("V10_MoveFruit_%d.png"); }, 0.6s));
}

TEST_F(Level10, ThreeDifferentFruitsThenTheDrinkEndsTheLevelAfterFiveSeconds) {
    std::set<int> eaten;
    while (!Player::ready("V10_ThumbWaterBucket.png")) {
        // A repeated wish fails here, which also keeps the loop from running on, as there are only
        // five fruits.
        ASSERT_TRUE(eaten.insert(wanted()).second);
        player.carry(bag(wanted()), kMouth, 1);
        player.wait(3s);
        ASSERT_FALSE(player.isLooping("HorseEatingSFX.mp3"));
    }
    EXPECT_EQ(eaten.size(), 3);
    EXPECT_FALSE(Player::ready("V10_BagFruit_%d.png"));

    // Dropped away from the mouth, the bucket must be home within 0.6 s, and the hand must not
    // show again.
    player.carry({559, 96}, {300, 20});
    player.wait(0.6s);
    EXPECT_EQ(Player::ready("V10_ThumbWaterBucket.png")->position(), Point(559, 96));
    EXPECT_FALSE(Player::seen("Common_hand.png"));

    player.carry({559, 96}, kMouth, 1);
    // 4.9 s is just short of the five seconds, and 0.15 s more is just past them.
    player.wait(4.9s);
    EXPECT_EQ(player.timesCalled("logEvent(EatViewEnd)"), 0);
    player.wait(0.15s);
    EXPECT_EQ(player.timesCalled("logEvent(EatViewEnd)"), 1);
    EXPECT_FALSE(player.isLooping("DrinkWater.mp3"));
}

}  // namespace
}  // namespace farm
