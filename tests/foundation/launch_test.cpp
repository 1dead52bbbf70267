/*
 * Launches the game in a Player and checks what that sets up: the fit of the design to the window,
 * stored defaults and ad times. Where a second launch matters, both use one data folder and the
 * first Player ends before the next starts. The Host tests cover calls between game and host,
 * where news from another thread waits until an update or frame delivers it.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "foundation/reward_counter.h"
#include "platform/native_bridge.h"
#include "player/player.h"
#include "shared/layout.h"
#include "shared/sound.h"

namespace farm {
namespace {

TEST(Launch, FitsTheDesignToTheWindow) {
    // For 2340 x 1080 the height decides: 1080 / 640 = 1.6875, and 2340 / 1.6875 = 1386.667 is the
    // view's width. The visible size is rounded up to 1387, and the origin is half the spare
    // width, (1386.667 - 1136) / 2 = 125.333.
    const struct {
        Size window, view, visible;
        Point origin, inset;
    } cases[]{
        {{1136, 640}, {1136, 640}, {1136, 640}, {0, 0}, {0, 0}},
        {{2340, 1080}, {1386.667, 640}, {1387, 640}, {125.333, 0}, {35, 0}},
        {{1920, 1080}, {1137.778, 640}, {1138, 640}, {0.889, 0}, {0, 0}},
        {{2048, 1536}, {1136, 852}, {1136, 852}, {0, 106}, {0, 33}},
        {{1280, 800}, {1136, 710}, {1136, 710}, {0, 35}, {0, 33}},
        {{1080, 1920}, {1136, 2019.556}, {1136, 2020}, {0, 689.778}, {0, 35}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window.width);
        const Player player({.window = each.window});
        EXPECT_LT(distance(ViewResolutionSize.middle(), each.view.middle()), 0.001);
        EXPECT_EQ(view().visibleSize(), each.visible);
        EXPECT_LT(distance(centredOrigin(), each.origin), 0.001);
        EXPECT_EQ(Point(LongdeviceScaleXDiff, LongdeviceScaleYDiff), each.inset);
        EXPECT_EQ(screenSize, each.window.width < each.window.height ? Size(640, 1136) : Size(1136, 640));
    }
}

/// Notes where each touch comes down.
struct Fingertip : Node {
    bool onTouchesBegan(const Touch& touch) override {
        felt = touch.location;
        return true;
    }
    Point felt;
};

/// A 5:4 office monitor and a 32:9 one show the farm at 4:3 and at 64:27, between black bars of equal size, and a
/// touch on a bar comes down at the picture's edge.
TEST(Launch, PlaysAWindowBeyondTheShapesAtTheNearerOneBetweenEvenBars) {
    // At 5120 x 1440 the widest shape gives 1440 * 64 / 27 = 3413.33, widened to 3414, which
    // leaves 853 for each bar. At 2560 x 2048, 4:3 gives a height of 1920 and two bars of 64.
    const struct {
        Size window;
        Rect picture;
        Size visible;
    } cases[]{
        {{2560, 2048}, {{0, 64}, {2560, 1920}}, {1136, 852}},   // 5:4
        {{1280, 1024}, {{0, 32}, {1280, 960}}, {1136, 852}},    // 5:4
        {{3840, 1080}, {{640, 0}, {2560, 1080}}, {1518, 640}},  // 32:9
        {{5120, 1440}, {{853, 0}, {3414, 1440}}, {1518, 640}},  // 32:9, with bars of whole pixels
        {{2560, 1080}, {{0, 0}, {2560, 1080}}, {1518, 640}},    // 64:27 itself
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window.width);
        Player player({.window = each.window, .gl = true});
        const Rect picture = view().picture();
        EXPECT_EQ(picture.origin, each.picture.origin);
        EXPECT_EQ(picture.size, each.picture.size);
        EXPECT_EQ(view().visibleSize(), each.visible);

        player.wait(3s);
        const Image screen = player.screen();
        ASSERT_EQ(Size(screen.width, screen.height), each.window);
        const auto black = [&](Point pixel) {
            return screen.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) == Pixel{0, 0, 0, 255};
        };
        const Point middle = picture.middle();
        // right() and top() lie one past the last pixel: a picture from 0 to 2560 ends with pixel
        // 2559.
        for (const Point inside : {Point{picture.left(), middle.y}, Point{picture.right() - 1, middle.y},
                                   Point{middle.x, picture.bottom()}, Point{middle.x, picture.top() - 1}})
            EXPECT_FALSE(black(inside)) << inside.x << ", " << inside.y;
        // Where there are bars, both corners lie in one; without bars they belong to the picture.
        EXPECT_EQ(black({0, 0}), picture.origin != Point());
        EXPECT_EQ(black({each.window.width - 1, each.window.height - 1}), picture.origin != Point());

        auto layer = std::make_shared<Layer>();
        auto* fingertip = layer->add<Fingertip>();
        scenes().replace(sceneWith(layer));
        player.frame();
        const auto feel = [&](Point pixel) {
            input().touch(TouchPhase::Began, 1, pixel);
            input().touch(TouchPhase::Ended, 1, pixel);
            player.frame();
            return fingertip->felt;
        };
        EXPECT_LT(distance(feel(middle), centredOrigin() + kMiddle), 0.5);
        EXPECT_EQ(feel({0, 0}), feel(picture.origin));
        EXPECT_EQ(feel({each.window.width, each.window.height}), feel({picture.right(), picture.top()}));
    }
}

TEST(Launch, WritesTheDefaultsOnceAndTheAdClockEveryTime) {
    const TempFolder data;
    {
        const Player first({.dataFolder = data.path()});
        EXPECT_TRUE(isMusicOn && isSoundOn && isAdmobEnable && store().getBool("isSpinEnable"));
        EXPECT_EQ(store().getFloat("SFXSound"), 0.7F);
        EXPECT_EQ(store().getInt("SECOND_AFTER_AD"), 60);
        // The day is kept as a number, so a leading zero is lost on both sides: a day 05 counts as
        // 5.
        EXPECT_EQ(store().getInt("PrvDate"), std::stoi(runCommand("date +%d%m%Y").output));
        GameApplication::setMusicStatus(0);
        store().setBool("isSpinEnable", false);
        store().setInt("SECOND_AFTER_AD", 90);
        store().setInt("AdCounter", 5);
    }
    const Player second({.dataFolder = data.path()});
    EXPECT_FALSE(store().getBool("isSpinEnable") || isMusicOn);
    EXPECT_TRUE(isSoundOn);
    EXPECT_EQ(SECOND_AFTER_AD, 90);
    // The 5 is overwritten at launch with the time a minute before it. The clock may have moved on
    // by now, so the value lies 60 seconds back or a little more.
    EXPECT_NEAR(store().getInt("AdCounter"), std::time(nullptr) - 60, 30);
    EXPECT_LE(store().getInt("AdCounter"), std::time(nullptr) - 59);
}

TEST(Launch, EndsAnAdFreePeriodOnlyWhenItsTimeIsUp) {
    for (const bool over : {false, true}) {
        const TempFolder data;
        {
            const Player first({.dataFolder = data.path()});
            store().setBool("isAdmobEnable", false);
            store().setString("nextAdmobSeconds", "3600000");
            // The end is put 1 before the present time or 3600000 after it. A period that is over
            // turns ads on and sets the time to "0"; one still running keeps its time.
            store().setString("nextAdmobTime",
                              std::to_string(NativeBridge::getCurrentTime() + (over ? -1 : 3'600'000)));
        }
        const Player second({.dataFolder = data.path()});
        EXPECT_EQ(isAdmobEnable, over);
        EXPECT_EQ(store().getString("nextAdmobTime") == "0", over);
    }
}

TEST(Host, SoundComesBackOnlyWhereItIsSwitchedOnAlsoWhileStopped) {
    Player player;
    const auto volumes = [&] { return Point{player.audio().musicVolume, player.audio().effectsVolume}; };
    GameApplication::setMusicStatus(0);
    GameApplication::setSoundStatus(1);
    EXPECT_EQ(volumes(), Point(0, 1));
    player.application().enterBackground();
    EXPECT_EQ(volumes(), Point(0, 0));
    soundOn();
    player.frame();
    EXPECT_EQ(volumes(), Point(0, 0.5));
}

TEST(Host, AnswersOfTheAdSdkAreReadStrictly) {
    Player player({.window = {2340, 1080}});
    for (const auto& [answer, loaded] :
         std::map<std::string, bool>{{"YES", true}, {"yes", false}, {"YES\n", false}, {"", false}}) {
        player.java().answers["isIconLoaded"] = answer;
        EXPECT_EQ(Orbenza::isIconADLoaded(), loaded) << answer;
    }
    // Blanks before the number and text after it are skipped, and an answer without a number
    // counts as 0.
    for (const auto& [answer, height] : std::map<std::string, int>{{"  50", 50}, {"-7px", -7}, {"tall", 0}, {"", 0}}) {
        player.java().answers["bannerHeight"] = answer;
        EXPECT_EQ(Orbenza::getBannerHeight(), height) << answer;
    }
    // At 1.6875 pixels per unit, 100 becomes 168.75. The place given is the icon's middle, so x is
    // 1024 * 1.6875 - 84.375. Java counts y from the top, hence 1080 - 545 * 1.6875 - 84.375. Cut
    // to whole pixels these are 168, 1643 and 75.
    Orbenza::showIconAd(1024, 545, 100, 100);
    Orbenza::hideIconAd();
    EXPECT_THAT(player.java().calls, testing::IsSupersetOf({"showIconAd(1643,75,168,168)", "showIconAd(0,1080,0,0)"}));
}

TEST(Host, CallsFromAnOtherThreadArriveOnOursAndNeverAtAListenerThatIsGone) {
    Player player;
    {
        RewardCounter rewards;
        std::atomic<bool> done = false;
        // Declared after what it uses, so it is joined before done and rewards are destroyed.
        const std::jthread sdk([&] {
            for (int i = 0; i < 500; ++i)
                for (const auto news : {OrbenzaOnRewardADLoaded, soundOff, soundOn, OrbenzaOnUserEarnedReward}) news();
            done = true;
        });
        while (!done) runtime().update(0s);
        // News can arrive between the last update and the end of the loop, and this frame delivers
        // it.
        player.frame();
        EXPECT_EQ(rewards.earned, 500);
        EXPECT_TRUE(LockManage);
        // Still waiting when rewards goes out of scope, so the frame below finds its listener
        // gone, and the successor must not be paid for it.
        OrbenzaOnUserEarnedReward();
    }
    const auto successor = std::make_unique<RewardCounter>();
    Orbenza::removeOrbenzaRewardListener();
    player.frame();
    EXPECT_EQ(successor->earned, 0);
}

}  // namespace
}  // namespace farm
