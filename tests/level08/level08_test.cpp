/*
 * Plays level 8 by touch and checks its tools, the paper boat and the look of the level in windows
 * of many shapes. The walkthrough plays up to a tool, take picks it up and lets the view settle,
 * and the test then aims it with the offsets from tips.h. The Level8 tests share one player that
 * has already entered the level, while the window tests build their own. Since the view zooms and
 * shifts, places are compared in the units of the pond or the popup, not of the window.
 */
#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/scene/progress_bar.h"
#include "engine/widgets/particle_system.h"
#include "level08/tips.h"
#include "platform/orbenza.h"
#include "player/walkthrough.h"

namespace farm::level08 {
namespace {

TEST_PLAY_THROUGH(8);

constexpr std::string_view kArrow = "common_ArrowIndication.png";
constexpr std::string_view kColours = "V1_NestPop_BrushThumb_%d.png";
constexpr Point kSky{600, 600};

// Throws if no such sprite is in the scene, so callers can use the result without a check for
// null.
Sprite* the(std::string_view picture) { return Player::all(picture).at(0); }
Node* pond() { return the("V8_BG_1.png")->parent(); }
// A node's position is in its parent's units, so it goes through the parent to the scene and from
// there into the pond. The result does not depend on zoom or window shape.
Point inPond(const Node* node) { return pond()->toLocal(node->parent()->toScene()(node->position())); }

/// Whether the window shows any of it.
bool inSight(const Sprite* sprite) {
    // The sprite itself may be out of the window while one of its parts still shows, so the parts
    // are searched as well, to any depth.
    if (std::ranges::count(Player::allSeen(sprite->picture()), sprite) > 0) return true;
    return std::ranges::any_of(sprite->children(), [](const auto& child) {
        const auto* part = dynamic_cast<const Sprite*>(child.get());
        return part && inSight(part);
    });
}

/// The first particle system from this file in the tree, or null.
const ParticleSystem* particles(const Node& node, std::string_view file) {
    // Searches depth first: a child is checked before its own children, and these before its next
    // sibling.
    for (const auto& child : node.children()) {
        if (const auto* system = dynamic_cast<const ParticleSystem*>(child.get()); system && system->file() == file)
            return system;
        if (const ParticleSystem* system = particles(*child, file)) return system;
    }
    return nullptr;
}

void playUntilReady(Player& player, std::string_view picture) {
    Walkthrough::of(8).playUntil(player, [&] { return Player::ready(picture) != nullptr; });
}

/// Plays up to this tool, picks it up and waits for the view to settle.
void take(Player& player, std::string_view icon) {
    playUntilReady(player, icon);
    player.press(Player::where(Player::ready(icon)));
    player.wait(0.6s);
}

class Level8 : public testing::Test {
protected:
    Level8() { player.enterLevel(8); }

    // The namespace is spelled out because the member of the same name hides the free function.
    void playUntilReady(std::string_view picture) { level08::playUntilReady(player, picture); }
    void take(std::string_view icon) { level08::take(player, icon); }
    // The place and size of the pond when no tool has zoomed in. The match is exact, so it holds
    // only once the zoom has ended.
    static bool isZoomedOut() { return pond()->scale() == Scale(0.51) && pond()->position() == Point(-350, 223); }

    Player player;
};

TEST_F(Level8, OnceSetOnTheNetTheCutterWorksByItselfAndFreesTheFish) {
    take("V3_Pnl_Tool_6.png");
    player.moveTo(kSky);
    player.lift();
    player.wait(0.6s);
    EXPECT_FALSE(Player::seen(kArrow));
    EXPECT_FALSE(Player::seen("V3_Use_Tool_6.png"));

    take("V3_Pnl_Tool_6.png");
    const Point iconPlace = player.finger();
    player.moveTo(aim(kBlades, Player::seen(kArrow)));
    const Time setDown = player.now();
    // From here on the finger leaves the net and even tries to take the cutter again from the
    // icon's place. Neither may stop or hurry the cutting.
    player.moveTo(kSky);
    player.carry(iconPlace, kSky);
    EXPECT_TRUE(player.isLooping("GrassCut.mp3"));

    // Of nine pieces of net, two fall after 2.8 s, two more after 5.1 s and the last five after
    // 7.4 s. The fish keep their first lips until the whole net is gone.
    for (size_t left = 9; const auto& [fallen, leftThen] : {std::pair{2.8s, 7}, {5.1s, 5}, {7.4s, 0}}) {
        EXPECT_EQ(Player::allSeen("V8_Fish%d_Lips_1.png").size(), 5);
        player.waitUntil([&] { return Player::allSeen("V8_NetCutPart_%d.png").size() < left; });
        left = Player::allSeen("V8_NetCutPart_%d.png").size();
        EXPECT_EQ(left, leftThen);
        EXPECT_NEAR((player.now() - setDown).seconds(), fallen.count(), 0.15);
    }
    EXPECT_EQ(Player::allSeen("V8_Fish%d_Lips_2.png").size(), 5);
    EXPECT_FALSE(player.isLooping("GrassCut.mp3"));

    player.wait(2s);
    EXPECT_LT(the("V8_Fish1.png")->position().x, 803);
    EXPECT_GT(the("V8_Fish2.png")->position().x, 870);
    EXPECT_EQ(the("V8_Fish2.png")->scale(), Scale(-1, 1));
}

TEST_F(Level8, ACrackTakes82MovesAndKeepsThemOverARelease) {
    take("V6_PnlTool_Welding.png");
    const Sprite* crack = the("V8_Pipe_Crack_1.png");
    player.rub(aim(kFlame, crack), 81);
    // Each move takes 3 off the opacity: 255 - 81 * 3 = 12. The 82nd move ends the crack, so the
    // single move after the release must bring it to 0.
    EXPECT_EQ(crack->opacity(), 12);
    player.lift();
    player.wait(0.6s);
    EXPECT_TRUE(isZoomedOut());
    EXPECT_FALSE(player.isLooping("ElectricalWelding.mp3"));
    EXPECT_FALSE(Player::seen("round_Indicator.png"));

    take("V6_PnlTool_Welding.png");
    EXPECT_EQ(Player::allSeen("round_Indicator.png").size(), 2);
    player.moveTo(aim(kFlame, crack));
    EXPECT_EQ(crack->opacity(), 0);
    player.lift();
    player.wait(0.6s);

    take("V6_PnlTool_Welding.png");
    ASSERT_EQ(Player::allSeen("round_Indicator.png").size(), 1);
    player.rub(aim(kFlame, Player::seen("round_Indicator.png")), 82);
    // The last crack ends the chore while the finger is still down, so the sound and the close-up
    // must go without a release.
    EXPECT_FALSE(player.isLooping("ElectricalWelding.mp3"));
    player.wait(0.6s);
    EXPECT_TRUE(isZoomedOut());
}

TEST_F(Level8, ThePumpNeedsTwoWholeStrokesAndItsHiddenIconStartsNothing) {
    take("V8_Pnl_OilPumppng.png");
    const Point iconPlace = player.finger();
    const Sprite* handle = the("V8_OilPump_Handle.png");
    const auto* gauge = dynamic_cast<ProgressBar*>(the("V6_OilInOilPump.png"));
    player.moveTo(Player::where(Player::seen(kArrow)));
    player.tap(handle);  // It is still settling.
    player.wait(0.5s);
    // The icon is hidden while the pump stands, and a tap on its place must do nothing. The gauge
    // at 0 shows that the early tap on the handle did not count either.
    player.tap(iconPlace);
    EXPECT_EQ(gauge->percent(), 0);

    player.tap(handle);
    player.wait(0.8s);
    // This tap falls into the running stroke and is ignored, so the gauge stops at 50 and the view
    // stays close.
    player.tap(handle);
    player.wait(1s);
    EXPECT_EQ(gauge->percent(), 50);
    EXPECT_NEAR(the("V8_OilInWater.png")->scale().x, 0.5, 0.011);
    EXPECT_EQ(pond()->scale(), Scale(0.8));

    player.tap(handle);
    player.wait(1.6s);
    EXPECT_EQ(gauge->percent(), 100);
    EXPECT_FALSE(Player::seen("V8_OilInWater.png"));
    EXPECT_TRUE(isZoomedOut());
    EXPECT_TRUE(Player::ready("V8_Pnl_Dust_Net.png"));
}

TEST_F(Level8, TheNetTakesOneClumpInHalfASecondAndKeepsIt) {
    take("V8_Pnl_Dust_Net.png");
    const Sprite* second = the("V8_Net_Dust_2.png");
    player.moveTo(aim(kScoop, the("V8_Net_Dust_1.png")));
    // The net leaves the first clump at once, and the second still needs its own 30 moves or so.
    EXPECT_NEAR(player.rub(aim(kScoop, second), 60, [&] { return !second->visible(); }), 30, 1);
    player.lift();
    player.wait(0.6s);

    take("V8_Pnl_Dust_Net.png");
    EXPECT_EQ(Player::allSeen("V8_Net_Dust_%d_2.png").size(), 2);
    EXPECT_EQ(Player::allSeen("V8_Net_Dust_%d.png").size(), 2);
}

TEST_F(Level8, ThePluckerCarriesOnePieceAndKeepsItOverARelease) {
    take("V8_Pnl_Pucker.png");
    EXPECT_EQ(Player::allSeen(kArrow).size(), 5);
    player.moveTo(aim(kJaws, the("V8_WaterDust_1.png")));
    // The jaws are already full, so the second piece must stay in the water.
    player.moveTo(aim(kJaws, the("V8_WaterDust_2.png")));
    EXPECT_TRUE(Player::seen("V8_WaterDust_2.png"));

    const int entries = player.timesPlayed("Tool Entry & Exit 1.mp3");
    player.lift();
    player.wait(0.6s);
    EXPECT_TRUE(Player::seen("V8_Boat.png"));
    player.wait(2s);
    EXPECT_EQ(player.timesPlayed("Tool Entry & Exit 1.mp3"), entries + 3);  // going home, and both icons anew

    take("V8_Pnl_Pucker.png");
    // With a piece in the jaws the only arrow left is the one for the boat, where five had marked
    // the pieces before.
    ASSERT_EQ(Player::allSeen(kArrow).size(), 1);
    player.moveTo(aim(kJaws, Player::seen(kArrow)));
    player.wait(0.4s);
    const Sprite* load = Player::seen("V8_WaterDust_1_2.png");
    ASSERT_TRUE(load);
    EXPECT_EQ(load->parent(), the("V8_Boat.png"));
    EXPECT_LT(distance(load->position(), {245, 115}), 0.1);
}

TEST_F(Level8, FiveFoldsThenALockedColourAsksForAVideoThatFreesThemAll) {
    // Reports a video as loaded beforehand, so that the locked colour has one to offer.
    OrbenzaOnRewardADLoaded();
    playUntilReady("V8_Boat_Fold_1.png");
    player.wait(0.2s);
    const Sprite* sheet = the("V8_Boat_Fold_1.png");
    // Two taps in a row make only one fold, because the second comes while the first is running.
    // The sixth round finds the sheet fully folded and must leave it at 6.
    for (const int shown : {2, 3, 4, 5, 6, 6}) {
        player.tap(sheet);
        player.tap(sheet);
        player.wait(0.5s);
        EXPECT_EQ(sheet->picture(), numbered("V8_Boat_Fold_%d.png", shown));
    }

    player.wait(1s);
    pickFromList(player, kColours, 3);
    player.wait(0.6s);
    EXPECT_FALSE(Player::seen("Popup_DoneBtn.png"));
    player.tap(Player::seen("KV_watch.png"));
    OrbenzaOnUserEarnedReward();
    player.wait(0.5s);
    EXPECT_EQ(store().getInt("KV_Level_8_ThumbButtons1"), 1);

    pickFromList(player, kColours, 8);
    player.tap(Player::seen("Popup_DoneBtn.png"));
    Walkthrough::of(8).playToEnd(player);
    EXPECT_EQ(Player::seen("V8_ColorPaperBoat_8.png")->parent()->parent(), pond());
}

class Level8Window : public testing::TestWithParam<Size> {};

/// The level in a window of another shape, against the design's.
class Level8BesideTheDesign : public testing::TestWithParam<Size> {
protected:
    /// What `look` finds when it plays in the design's window, and then in this one.
    template <class Look>
    static auto inDesignAndHere(Look look) {
        // Each look gets a fresh player that is gone when the look returns, so it must hand back
        // values and no pointers to sprites.
        const auto lookIn = [&](Size window) {
            Player player({.window = window});
            player.enterLevel(8);
            return look(player);
        };
        return std::pair{lookIn(kDesignSize), lookIn(GetParam())};
    }

    static void expectAlike(const std::vector<Point>& here, const std::vector<Point>& design) {
        // Different lengths end the check here, before the loop could read past the end of the
        // shorter list.
        ASSERT_EQ(here.size(), design.size());
        for (size_t index = 0; index < design.size(); ++index)
            EXPECT_LT(distance(here[index], design[index]), 1)
                << index << ": " << here[index].x << ", " << here[index].y;
    }
};

TEST_P(Level8BesideTheDesign, TheFishHangInTheNetAndTheCutterSnipsAlongIt) {
    // In the pond's units: the five fish, then the cutter at each of its three snips.
    const auto [design, here] = inDesignAndHere([](Player& player) {
        std::vector<Point> places;
        for (int number = 1; number <= 5; ++number) places.push_back(inPond(the(numbered("V8_Fish%d.png", number))));
        take(player, "V3_Pnl_Tool_6.png");
        const Sprite* cutter = the("V3_Use_Tool_6.png");  // whose picture snaps open and shut
        player.moveTo(aim(kBlades, Player::seen(kArrow)));
        // Reads the cutter 0.4 s, 2.7 s and 5 s after it was set down.
        for (const Time wait : {0.4s, 2.3s, 2.3s}) {
            player.wait(wait);
            places.push_back(inPond(cutter));
        }
        return places;
    });
    expectAlike(here, design);
}

TEST_P(Level8BesideTheDesign, EachFoldAndTheColourSparkleOnTheSameSpotOfThePaper) {
    // In the units of the popup: the sparkles of the folds, from the sheet, and of the colour, from the boat.
    const auto [design, here] = inDesignAndHere([](Player& player) {
        const auto lastSparkle = [&] {
            const auto sparkle =
                std::ranges::find(player.landmarks().seen() | std::views::reverse, "sparkle", &Landmark::mark);
            return sparkle->inScene;
        };
        playUntilReady(player, "V8_Boat_Fold_1.png");
        const Sprite* sheet = the("V8_Boat_Fold_1.png");
        std::vector<Point> spots;
        for (int fold = 1; fold <= 5; ++fold) {
            player.tap(sheet);
            spots.push_back(sheet->parent()->toLocal(lastSparkle()) - sheet->position());
            player.wait(0.6s);
        }
        const Sprite* boat = Player::seen("V8_ColorPaperBoat_0.png");
        player.wait(1.5s);
        pickFromList(player, kColours, 2);
        spots.push_back(boat->parent()->toLocal(lastSparkle()) - boat->position());
        return spots;
    });
    expectAlike(here, design);
}

TEST_P(Level8Window, TheCrabWaitsAndTurnsBackOutOfSight) {
    Player player({.window = GetParam()});
    player.enterLevel(8);
    const Sprite* crab = the("V8_Crab_Body.png");
    EXPECT_FALSE(inSight(crab)) << "at the start";
    bool atTheEnd = false;
    // The crab walks to the right, and the loop ends on the first frame that finds it further
    // left. The flag then holds the last frame before it turned back.
    for (float x = crab->position().x; crab->position().x >= x; player.frame()) {
        x = crab->position().x;
        atTheEnd = inSight(crab);
    }
    EXPECT_FALSE(atTheEnd) << "at the end";
    player.wait(1s);
    EXPECT_FALSE(inSight(crab)) << "back at the start";
}

TEST_P(Level8Window, TheConfettiFallsFromAboveTheMiddleOfTheWindow) {
    Player player({.window = GetParam()});
    player.enterLevel(8);
    const ParticleSystem* confetti = nullptr;
    // Looks after every frame, so the confetti is noticed even if it starts in the middle of a
    // walkthrough move.
    player.afterFrame = [&] {
        if (const ParticleSystem* system = particles(*scenes().running(), "fullscreenconfeti.plist");
            system && system->emitting())
            confetti = system;
    };
    Walkthrough::of(8).playUntil(player, [&] { return confetti != nullptr; });
    const Point from = confetti->toScene()({});
    const Size window = view().visibleSize();
    EXPECT_NEAR(from.x, window.width / 2, 1);
    EXPECT_GT(from.y, window.height);
}

INSTANTIATE_TEST_SUITE_P(, Level8Window, testing::ValuesIn(windowShapes()), nameOfShape);

std::vector<Size> shapesBesideTheDesign() {
    std::vector<Size> shapes;
    // The design's own shape is left out, as it would only be compared with itself.
    std::ranges::copy_if(windowShapes(), std::back_inserter(shapes), [](Size shape) { return shape != kDesignSize; });
    return shapes;
}
INSTANTIATE_TEST_SUITE_P(, Level8BesideTheDesign, testing::ValuesIn(shapesBesideTheDesign()), nameOfShape);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Level8BesideTheDesign);  // when the design is the only shape asked for

TEST(Level8Extremes, ThePondFillsTheWidestAndTheSquarestWindowFromAfarAndCloseUp) {
    // The widest shape is about 2.37 to 1 and the squarest 1.33 to 1. One bares the sides first
    // and the other the top and bottom, so both are drawn with GL and searched for bare pixels
    // along the edges.
    for (const Size window : {Size{2560, 1080}, Size{2048, 1536}}) {
        SCOPED_TRACE(nameOf(window));
        Player player({.window = window, .gl = true});
        player.enterLevel(8);
        player.wait(1.5s);
        EXPECT_EQ(bareEdgePixels(player.screen()), 0) << "from afar";
        for (const std::string_view closeUp : {"V6_PnlTool_Welding.png", "V8_Pnl_OilPumppng.png"}) {
            take(player, closeUp);
            EXPECT_EQ(bareEdgePixels(player.screen()), 0) << closeUp;
            player.lift();
        }
    }
}

}  // namespace
}  // namespace farm::level08
