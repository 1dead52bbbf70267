/*
 * Plays level 6 by touch and checks the counts, times and places at which its steps begin and end.
 * A test makes its own Player, lets playTo run the walkthrough up to the stage it is about, then
 * presses, rubs and waits by hand and reads sprites, sounds, logged events or stored values.
 * Sprites are found by picture name, where %d stands for any number of a family. Game time passes
 * through the player's moves and waits, so their order and length are part of each check.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/progress_bar.h"
#include "engine/storage/store.h"
#include "engine/widgets/render_texture.h"
#include "platform/orbenza.h"
#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(6);

constexpr Size kWide{2340, 1080};
constexpr std::string_view kRings = "V6_PnlTool_Ring_%d.png";
constexpr std::string_view kColours = "V6_PnlTool_Color_%d.png";
constexpr std::string_view kBottle = "V6_UseTool_SprayBottol_%d.png";
constexpr std::string_view kArrow = "common_ArrowIndication.png";
constexpr std::string_view kDone = "Popup_DoneBtn.png";

/// Plays level 6 until the thing is ready, and returns it once the level listens.
Sprite* playTo(Player& player, std::string_view picture) {
    // The level is entered only if its background is not in the scene yet, so a test can call this
    // again with a later picture and carry on in the same game.
    if (Player::all("V6_BG.png").empty()) player.enterLevel(6);
    // The condition itself waits up to 3 s for the picture. Otherwise the walkthrough could make
    // another move while the thing is still arriving and play past the wanted moment.
    Walkthrough::of(6).playUntil(player, [&] { return player.waitUntil([&] { return Player::ready(picture); }, 3s); });
    player.wait(1s);
    return Player::ready(picture);
}

/// The scene point of a point of the design.
Point at(float x, float y) { return centredOrigin() + Point{x, y}; }

auto bubblesAt(int opacity) { return std::ranges::count(Player::all("Pig_Bubble.png"), opacity, &Node::opacity); }

/// Works bubble by bubble until the step ends, and returns how many had the opacity just before.
auto bubblesBeforeTheLastMove(Player& player, Point fingerFromBubble, int opacity) {
    // The count is noted only while it is below 100, so the jump to 100 that ends the step does
    // not overwrite it. If the 90th bubble ends the step, the count runs 88, 89, 100 and the
    // result is 89.
    auto before = bubblesAt(opacity);
    for (const Sprite* bubble : Player::all("Pig_Bubble.png"))
        player.rub(Player::where(bubble) + fingerFromBubble, 40, [&] {
            if (bubblesAt(opacity) < 100) before = bubblesAt(opacity);
            return bubble->opacity() == opacity;
        });
    player.lift();
    return before;
}

/// The yard reaches every edge of the window, and the clouds wait out of sight before they drift across it.
class Level6Window : public testing::TestWithParam<Size> {};

TEST_P(Level6Window, ShowsTheYardToItsEdgesAndNoCloudBeforeItsTime) {
    Player player({.window = GetParam()});
    player.enterLevel(6);
    EXPECT_TRUE(Player::coversWindow(Player::seen("V6_BG.png")));
    EXPECT_THAT(Player::allSeen("View1_Cloud.png"), testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(, Level6Window, testing::ValuesIn(windowShapes()), nameOfShape);

TEST(Level6, NinetyBubblesOfFiveMovesAreSoapedAndNinetyFiveRinsed) {
    Player player({.window = kWide});
    const Sprite* soap = playTo(player, "V6_PnlTool_Soap.png");
    const std::vector<Sprite*> bubbles = Player::all("Pig_Bubble.png");
    player.press(Player::where(soap));
    player.rub(at(500, 478), 7);  // on the first two
    player.lift();
    player.wait(0.6s);
    // Five of the seven moves finish the first bubble at 255 and the other two bring the second to
    // 100, at 50 a move. The other 98 of the 100 bubbles stay at 0.
    EXPECT_EQ(bubbles[0]->opacity(), 255);
    EXPECT_EQ(bubbles[1]->opacity(), 100);
    EXPECT_EQ(bubblesAt(0), 98);
    EXPECT_EQ(player.timesPlayed("soap rub.mp3"), 1);

    player.press(Player::where(soap));
    // The soap works right at the finger, hence the empty offset. With 89 done before the last
    // move, the 90th bubble ends the step and the last ten are soaped with it.
    EXPECT_EQ(bubblesBeforeTheLastMove(player, {}, 255), 89);
    const Sprite* pipe = playTo(player, "V1_PnlTool_WaterPipe.png");
    EXPECT_FALSE(Player::seen("V6_Tractor_Dirt.png"));

    player.press(Player::where(pipe));
    const Sprite* inHand = Player::seen("V1_UseTool_WaterPipe.png");
    EXPECT_LT(distance(inHand->toScene()(inHand->middle()), player.finger() + Point{550, -430}), 1);
    // Letting go must bring the icon back and silence the shower at once. The wait after that
    // gives the pipe time to get home before it is pressed again.
    player.lift();
    EXPECT_TRUE(pipe->visible());
    EXPECT_FALSE(player.isLooping("11shower_spa.mp3"));
    player.wait(0.6s);
    player.press(Player::where(pipe));
    // The water lands 100 to the left of the finger and 50 above it, so the finger keeps the
    // opposite offset from each bubble. Here the 95th bubble clears the last five.
    EXPECT_EQ(bubblesBeforeTheLastMove(player, {100, -50}, 0), 94);
    EXPECT_EQ(bubblesAt(0), 100);
}

TEST(Level6, TheOilPumpStandsOnlyOnTheArrowAndNeedsTwoWholeStrokes) {
    Player player;
    const Sprite* icon = playTo(player, "V6_PnlTool_OilPump.png");
    player.carry(Player::where(icon), {600, 400});
    EXPECT_FALSE(Player::seen(kArrow));
    player.wait(0.6s);
    EXPECT_FALSE(Player::seen("V6_UseTool_OilPump.png"));

    player.carry(Player::where(icon), {865, 186});
    player.wait(0.5s);
    const auto* gauge = static_cast<ProgressBar*>(Player::all("V6_OilInOilPump.png").at(0));
    // Each round taps twice, 0.8 s apart, and the second tap must not count. Round one ends at 50
    // percent with the oil at scale 0.5, round two at 100 percent and scale 0.
    for (const float stroke : {1.F, 2.F}) {
        player.tap({861, 286});
        player.wait(0.8s);
        player.tap({861, 286});  // too soon
        player.wait(0.2s);
        EXPECT_EQ(gauge->percent(), 50 * stroke);
        EXPECT_EQ(Player::all("V6_Tractor_Oil.png").at(0)->scale(), 1 - stroke / 2);
    }
    player.wait(0.6s);
    EXPECT_EQ(player.timesPlayed("AirFillSound.mp3"), 2);
    EXPECT_TRUE(Player::ready("V6_PnlTool_Dhrill.png"));
}

TEST(Level6, TheDrillTakesOneScrewAtATimeAndRingsPileUp) {
    Player player;
    const Sprite* drill = playTo(player, "V6_PnlTool_Dhrill.png");
    // The drill is led over every ring that shows, yet the number of rings must fall by exactly
    // one a round, from 6 down to 1.
    for (size_t left = 6; left > 0; --left) {
        player.press(Player::where(drill));
        player.frame();
        const std::vector<Sprite*> rings = Player::allSeen("round_Indicator.png");
        ASSERT_EQ(rings.size(), left);
        // The bit lies 50 to the right of the finger and 60 above it, so the finger stays that far
        // from the ring.
        for (const Sprite* ring : rings) player.moveTo(Player::where(ring) - Point{50, 60});
        player.tap(drill);  // hidden while it works
        player.wait(2s);
    }
    EXPECT_EQ(player.timesPlayed("DhrillSFX.mp3"), 6);
    // The list must still be away after 1.3 s and be there to pick from 0.3 s later, which
    // brackets its arrival.
    player.wait(1.3s);
    EXPECT_FALSE(Player::ready(kRings));
    player.wait(0.3s);

    for (const int ring : {3, 5}) {
        pickFromList(player, kRings, ring);
        EXPECT_EQ(Player::seen(kDone) != nullptr, ring == 5);
        player.wait(1.5s);
    }
    const std::vector<Sprite*> fitted = Player::allSeen("V6_Tractor_UseRing_%d.png");
    // Both rings stay on the tractor, the latest one last. In the list, index 2 is ring 3, which
    // stands straight again, and index 4 is ring 5, which is turned as the current choice.
    ASSERT_EQ(fitted.size(), 2);
    EXPECT_EQ(fitted.back()->picture(), "V6_Tractor_UseRing_5.png");
    EXPECT_EQ(Player::all(kRings)[2]->rotation(), 0);
    EXPECT_NE(Player::all(kRings)[4]->rotation(), 0);

    // A tap within one frame, where the Done button lies over ring 4.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended})
        input().touch(phase, 0, view().toPixels({160, 465}));
    player.wait(2s);
    EXPECT_FALSE(Player::seen(kRings) || Player::seen(kDone));
}

TEST(Level6, FiveStrokesFillTheTyreAndThePumpIsGoneFromAWideWindow) {
    Player player({.window = kWide});
    const Sprite* handle = playTo(player, "V6_UseTool_AirPumpHandle.png");
    for (int stroke = 1; stroke <= 5; ++stroke) {
        player.tap(handle);
        player.wait(1s);
        const Sprite* flat = Player::seen("V6_Tractor_WheelPuncher_%d.png");
        // Strokes 1 to 4 each show the picture of their number. After the fifth no flat tyre is
        // seen, so both sides are empty strings.
        EXPECT_EQ(flat ? flat->picture() : "", stroke < 5 ? numbered("V6_Tractor_WheelPuncher_%d.png", stroke) : "");
    }
    player.wait(0.6s);
    EXPECT_FALSE(Player::seen("V6_UseTool_AirPump.png"));
    EXPECT_FALSE(Player::seen("V6_UseTool_AirPumpHandle.png"));
}

TEST(Level6, ACrackTakes82MovesOverAnyNumberOfPickUps) {
    Player player;
    const Sprite* welder = playTo(player, "V6_PnlTool_Welding.png");
    const Sprite* crack = Player::seen("V6_Tractor_WeldingCrack_2.png");
    const Point finger = Player::where(crack) + Point{100, -60};
    player.press(Player::where(welder));
    player.rub(finger, 30);
    EXPECT_EQ(Player::allSeen("round_Indicator.png").size(), 5);
    player.lift();
    EXPECT_FALSE(player.isLooping("ElectricalWelding.mp3"));
    player.wait(0.6s);

    player.press(Player::where(welder));
    // The call returns the moves it took until the crack was gone: 30 before the release and 52
    // after it make 82, so the release loses none.
    EXPECT_EQ(player.rub(finger, 100, [&] { return crack->opacity() == 0; }), 52);
    player.lift();
    player.wait(0.6s);
    player.tap(Player::seen("V6_Tractor_BrokenMiror.png"));
    EXPECT_TRUE(Player::seen("V6_Tractor_BrokenMiror.png"));
}

int difference(Pixel a, Pixel b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

TEST(Level6, ANewColourShowsOnlyWhereTheChildSprays) {
    for (const Size window : {Size{1136, 640}, kWide}) {
        Player player({.window = window, .gl = true});
        playTo(player, kColours);
        player.wait(2s);
        // Taken once, before any colour is chosen. In the second round the tractor must match it
        // again, so choosing colour 1 has to clear the paint of colour 2.
        const Image first = player.screen();
        // Counts the samples that have changed.
        const auto changedIn = [&](const Rect& area) {
            const Image now = player.screen();
            int changed = 0;
            // Every fourth point is sampled each way. The 40 by 40 area under the nozzle gives 10
            // by 10 samples, and more than 90 of those 100 must change.
            for (float x = area.left(); x < area.right(); x += 4)
                for (float y = area.bottom(); y < area.top(); y += 4)
                    changed += difference(pixelAt(first, at(x, y)), pixelAt(now, at(x, y))) > 90;
            return changed;
        };
        // All inside the outline, whose soft edge shows twice.
        constexpr Rect kTractor{{460, 270}, {440, 150}}, kUnderNozzle{{640, 400}, {40, 40}},
            kWing{{460, 370}, {80, 40}};

        for (const int colour : {2, 1}) {
            pickFromList(player, kColours, colour);
            player.wait(1.5s);
            EXPECT_EQ(changedIn(kTractor), 0);

            player.press(Player::where(Player::ready(kBottle)));
            player.dragTo(at(595, 100));
            player.dragTo(at(595, 320));
            player.lift();
            player.wait(1.5s);
            EXPECT_GT(changedIn(kUnderNozzle), 90);
            EXPECT_EQ(changedIn(kWing), 0);
        }
    }
}

TEST(Level6, TheBottleCannotKeepTheOilFromComing) {
    Player player;
    const Sprite* bottle = playTo(player, kBottle);
    player.press(Player::where(bottle));
    player.dragTo({600, 300});
    player.lift();
    player.wait(0.6s);

    player.press(Player::where(Player::ready(kDone)));
    // The bottle is grabbed straight after Done, with no wait between, and dragged 0.7 s later.
    // The level must move on all the same and take away the bottle, the button and the spray
    // sound.
    player.press(Player::where(bottle));
    player.wait(0.7s);
    player.dragTo({500, 300}, 2);
    player.lift();
    player.wait(2s);
    EXPECT_TRUE(Player::ready("V6_PnlTool_OilBottol.png"));
    EXPECT_FALSE(Player::seen(kBottle) || Player::seen(kDone) || player.isLooping("Common_spray.mp3"));
}

TEST(Level6, AVideoFreesOneListAndItsBadgesFadeWithIt) {
    Player player({.ads = true});
    const auto badgesShown = [] { return std::ranges::count_if(Player::all("KV_video_bt.png"), &Node::visible); };
    playTo(player, kRings);
    EXPECT_EQ(badgesShown(), 6);
    pickFromList(player, kRings, 3);
    player.wait(0.6s);
    player.tap(Player::seen("KV_close_btn.png"));
    player.wait(1s);
    EXPECT_FALSE(Player::seen("V6_Tractor_UseRing_%d.png"));

    // While badges show, the walkthrough picks number 2, so it gets past the rings without a
    // video.
    playTo(player, "V6_PnlTool_AirPump.png");
    EXPECT_FALSE(Player::seen("KV_video_bt.png"));

    playTo(player, kColours);
    pickFromList(player, kColours, 8);
    player.wait(0.6s);
    player.tap(Player::seen("KV_watch.png"));
    EXPECT_EQ(player.timesCalled("RewardVideoAD"), 1);
    OrbenzaOnUserEarnedReward();
    player.wait(0.5s);
    // One video frees one list: the flag of the rings stays 0 and that of the colours becomes 1,
    // after which colour 8 can be picked directly.
    EXPECT_EQ(store().getInt("KV_Level_6_ThumbButtons1"), 0);
    EXPECT_EQ(store().getInt("KV_Level_6_ThumbButtons2"), 1);
    pickFromList(player, kColours, 8);
    EXPECT_TRUE(Player::seen("V6_Tractor_BodyColor_8.png"));
}

TEST(Level6, TheCanPoursForFourSecondsAndThenTheTractorStarts) {
    Player player;
    const Sprite* can = playTo(player, "V6_OilPop_PnlTool.png");
    player.carry(Player::where(can), {800, 20});
    EXPECT_NEAR(can->position().y, 140, 1);
    player.wait(0.6s);
    EXPECT_EQ(Player::ready("V6_OilPop_PnlTool.png"), can);
    EXPECT_FALSE(Player::seen("V6_OilPop_Dhakan.png") || Player::seen(kArrow));

    player.carry(Player::where(can), {605, 386});
    const auto secondsUntil = [&](const std::function<bool()>& condition) {
        const Time start = player.now();
        player.waitUntil(condition);
        return (player.now() - start).seconds();
    };
    // Timing starts only once the pouring sound has begun, or the can's way into place would count
    // towards the four seconds.
    player.waitUntil([&] { return player.isLooping("add_water.mp3"); });
    EXPECT_NEAR(secondsUntil([&] { return !player.isLooping("add_water.mp3"); }), 4, 0.02);
    EXPECT_NEAR(secondsUntil([&] { return player.timesCalled("logEvent(TractorViewEnd)") > 0; }), 1 + 4.1, 0.1);
    EXPECT_TRUE(player.isLooping("TractorSFX.mp3"));

    const std::vector<Sprite*> beams = Player::allSeen("V6_Tractor_Light.png");
    ASSERT_EQ(beams.size(), 2);
    // The beam and the render texture are children of one node, so their z values decide which is
    // drawn on top. The texture is found by its type.
    const auto& parts = beams[1]->parent()->children();
    const auto snapshot =
        std::ranges::find_if(parts, [](const auto& part) { return dynamic_cast<RenderTexture*>(part.get()); });
    EXPECT_GT(beams[1]->z(), (*snapshot)->z());
}

}  // namespace
}  // namespace farm
