/*
 * Checks level 3 by touch: first the garden tools one by one, then the repairs of fence, pipe and
 * wall, and last how the farm fills windows of different shapes. playUntilReady lets the
 * walkthrough play up to a step, after which a test makes its own moves, and openRepair goes on
 * into a repair's popup. The wall's erasers are judged by comparing pictures of the screen, which
 * needs a player with gl, while the other tests read positions, sounds and visibility from the
 * nodes.
 */
#include "engine/scene/progress_bar.h"
#include "engine/widgets/particle_system.h"
#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(3);

constexpr Point kNowhere{600, 600};

/// Plays on until a sprite with this picture is ready, and lets what is moving come to rest.
Sprite* playUntilReady(Player& player, std::string_view picture) {
    Walkthrough::of(3).playUntil(player, [&] { return Player::ready(picture) != nullptr; });
    // Something can be ready while other things still move, and the tests compare exact positions.
    player.wait(2s);
    return Player::ready(picture);
}

void openRepair(Player& player, std::string_view damage) {
    player.tap(playUntilReady(player, damage));
    // Lets the popup finish opening, so that touches made next fall on things at rest.
    player.wait(1.2s);
}

bool emits(const Node* node) {
    // The cast gives null for a null node and for one of another kind, so both simply count as not
    // emitting.
    const auto* particles = dynamic_cast<const ParticleSystem*>(node);
    return particles && particles->emitting();
}

class Level3 : public testing::Test {
protected:
    Level3() { player.enterLevel(3); }

    Player player;
};

TEST_F(Level3, ADroppedStoneStaysOnThePickerAndNothingElseAnswersMeanwhile) {
    const Sprite* icon = playUntilReady(player, "V3_Pnl_Tool_1.png");
    // Setting the tool down at the wall turns the icon into a picker that holds a stone.
    player.carry(icon->position(), {645, 100}, 1);
    player.wait(1.1s);
    const Sprite* picker = Player::ready("V3_Use_Tool_1.png");
    ASSERT_TRUE(picker);

    player.carry(picker->position(), kNowhere);
    player.wait(0.6s);
    // Not home to the icon but back to its place at the wall, with the stone, its first child,
    // still in it.
    EXPECT_NEAR(distance(picker->position(), {655, 130}), 0, 0.01);
    EXPECT_TRUE(picker->children().front()->visible());

    // Both sounds count, so whichever of them a button made would show up as a change.
    const int clicks = player.timesPlayed("BtnSound_2.mp3") + player.timesPlayed("BtnPress.mp3");
    player.tap(icon->position());
    player.tap(Player::seen("V3_WallCrack.png"));
    EXPECT_EQ(player.timesPlayed("BtnSound_2.mp3") + player.timesPlayed("BtnPress.mp3"), clicks);
}

TEST_F(Level3, TheBagPoursEachHeapOnce) {
    const Sprite* icon = playUntilReady(player, "V3_Pnl_Tool_2.png");
    // Each heap has its own arrow while it is still to be poured: four at the first grab, three at
    // the second.
    for (const size_t arrows : {4, 3}) {
        player.press(Player::where(icon));
        ASSERT_EQ(Player::allSeen("common_ArrowIndication.png").size(), arrows);
        player.dragTo(Player::where(Player::seen("common_ArrowIndication.png")), 6);
        player.lift();
        // Waits out the pouring, so that the next grab starts with the bag at rest.
        player.wait(5.1s);
    }
    EXPECT_EQ(player.timesPlayed("pouring_salt.mp3"), 2);
    EXPECT_EQ(Player::allSeen("V3_Dhul.png").size(), 2);
}

TEST_F(Level3, AFurrowTakes24MovesAtMostTenASecondWhereverTheyGo) {
    const Sprite* hoe = playUntilReady(player, "V3_Use_Tool_3.png");
    const auto* bar = dynamic_cast<ProgressBar*>(Player::all("V3_DhulLine_1.png").at(0));
    player.press(hoe->position());
    player.rub(kNowhere, 60);
    // Sixty quick moves count as only ten, at 4 percent each. They are made far from the furrow,
    // which does not matter to the hoe.
    EXPECT_EQ(bar->percent(), 40);
    EXPECT_EQ(player.timesPlayed("DragSound.mp3"), 2);

    player.lift();
    player.wait(0.2s);
    player.press(hoe->position());
    // Starts at the ten that counted before the release. From here on the moves are 0.1s apart, so
    // each of them counts.
    int moves = 10;
    for (; hoe->opacity() == Ready && moves < 30; ++moves) {
        player.moveTo(kNowhere);
        player.wait(0.1s);
    }
    EXPECT_EQ(moves, 24);
    // The bar shows 23 x 4 = 92, since the 24th move finishes the furrow without moving it
    // further.
    EXPECT_EQ(bar->percent(), 92);
    EXPECT_EQ(Player::allSeen("V3_Dhul.png").size(), 3);
    // The hoe is back in its place for the next furrow.
    EXPECT_EQ(playUntilReady(player, "V3_Use_Tool_3.png")->position(), Point(474, 116));
}

TEST_F(Level3, ASeedBagDroppedWhileItTipsGoesHomeUprightAndQuiet) {
    // The tap lets go at once, while the bag is only starting to tip. The turn, the seeds and the
    // sound must all be called off, and the icon must be usable again.
    player.tap(playUntilReady(player, "V3_Pnl_Tool_4.png"));
    player.wait(0.6s);
    const Sprite* bag = Player::all("V3_Use_Tool_4.png").at(0);
    EXPECT_EQ(bag->rotation(), 0);
    EXPECT_FALSE(emits(bag->children().front().get()));
    EXPECT_FALSE(player.isLooping("pouring_salt.mp3"));
    EXPECT_TRUE(Player::ready("V3_Pnl_Tool_4.png"));
}

TEST_F(Level3, WateringAndCuttingCountMovesAndKeepThemOverARelease) {
    struct Job {
        const char* icon;
        Point finger;
        int moves;
        const char* goneWhenDone;
    };
    for (const Job& job : {Job{"V3_Pnl_Tool_5.png", {240, 280}, 111, "V3_Seed.png"},
                           Job{"V3_Pnl_Tool_6.png", {950, 200}, 123, "V3_Grass_1.png"}}) {
        player.press(playUntilReady(player, job.icon)->position());
        // A job is done when fewer of these are on show than now, so the count has to be taken
        // before the first rub.
        const size_t before = Player::allSeen(job.goneWhenDone).size();
        player.rub(job.finger, 50);
        // Off target: these 20 moves must not count, or the sum below would come out 20 too low.
        player.rub(kNowhere, 20);
        player.lift();
        EXPECT_TRUE(player.audio().looping.empty());

        player.press(playUntilReady(player, job.icon)->position());
        const auto done = [&] { return Player::allSeen(job.goneWhenDone).size() < before; };
        // The 50 moves from before the release still count: watering needs 61 more to make 111,
        // and cutting 73 more to make 123.
        EXPECT_EQ(50 + player.rub(job.finger, 200, done), job.moves) << job.icon;
        player.lift();
    }
}

TEST_F(Level3, APicketFitsOnlyItsOwnGapAndIsNeverLeftInTheAir) {
    openRepair(player, "V3_French_Broken_1.png");
    const Sprite* picket = Player::all("V3_Fence_ThumbFence_4.png").at(1);  // the fifth looks like the fourth
    const Point home = picket->position();
    // The gap of another picket, so the drop must be refused.
    player.carry(home, {325, 335}, 1);
    player.wait(0.6s);
    EXPECT_FALSE(Player::seen("V3_FenceMove.png"));
    EXPECT_EQ(picket->position(), home);

    player.press(home);
    player.moveTo({600, 10});
    // Straight above the finger, but at y 55 while the finger is at 10.
    EXPECT_EQ(picket->position(), Point(600, 55));
    player.cancelTouch();
    player.wait(0.6s);
    EXPECT_EQ(picket->position(), home);

    player.carry(home, {713, 336}, 1);
    EXPECT_TRUE(Player::seen("V3_FenceMove.png"));
}

TEST_F(Level3, EachPatchStopsItsOwnSpray) {
    openRepair(player, "V3_Pipe_Crack.png");
    const auto sprays = [] {
        std::vector<Point> places;
        // The sprays have no picture to search for, so they are found among the siblings of the
        // popup's picture, by whether they emit. Their positions tell which one is left.
        for (const auto& node : Player::seen("V3_PipePopup.png")->parent()->children())
            if (emits(node.get())) places.push_back(node->position());
        return places;
    };
    player.carry({706, 107}, {319, 229}, 1);
    player.wait(0.5s);
    // The first patch must stop the spray that it covers and leave the one at (623, 467) alone,
    // which the second patch then ends.
    EXPECT_EQ(sprays(), (std::vector<Point>{{623, 467}}));
    player.carry({579, 110}, {624, 456}, 1);
    player.wait(0.5s);
    EXPECT_TRUE(sprays().empty());
}

TEST_F(Level3, TheRepairsOpenOnceEachAndTheLastEndsTheLevelInAnyOrder) {
    const Walkthrough& walkthrough = Walkthrough::of(3);
    playUntilReady(player, "V3_WallCrack.png");
    for (const Sprite* hand : Player::allSeen("head_click%d.png")) EXPECT_LE(hand->box().right(), 1136.5);

    for (const char* damage : {"V3_WallCrack.png", "V3_Pipe_Crack.png", "V3_French_Broken_1.png"}) {
        EXPECT_EQ(walkthrough.timesEnded(player), 0);
        // Noted before the repair, as the damage is gone afterwards and could not be looked up.
        const Point spot = Player::where(Player::ready(damage));
        const int closed = player.timesPlayed("pop up Window close.mp3");
        openRepair(player, damage);
        // Ends as soon as this popup closes, before the walkthrough could open the next repair.
        walkthrough.playUntil(player, [&] { return player.timesPlayed("pop up Window close.mp3") > closed; });
        player.wait(1s);
        player.tap(spot);
        // The tap on the mended spot must open nothing. In the first round closed is 0 and one
        // opening is allowed; in the second it is 1 and two are.
        EXPECT_EQ(player.timesPlayed("pop up Window open.mp3"), closed + 1);
        EXPECT_FALSE(Player::seen(damage));
    }
    EXPECT_EQ(walkthrough.timesEnded(player), 1);
}

/// Whether two screens show about the same at a point of the popup. The mask holds one pixel a unit, so in a window
/// that magnifies or shrinks the design its picture is resampled once more than the pictures that it stands for: where
/// two soft edges cross, as the crack does the coat's rim, a pixel may come out a shade lighter.
bool alike(const Image& one, const Image& other, Point inPopup) {
    const Pixel a = pixelAt(one, inPopup + centredOrigin());
    const Pixel b = pixelAt(other, inPopup + centredOrigin());
    // The sum of the three differences decides: 15 in each channel gives 45 and passes, 16 gives
    // 48 and does not.
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) < 48;
}

/// How many spots of the popup differ, other than those under the given nodes.
int changesInPopup(const Image& one, const Image& other, std::initializer_list<const Node*> except) {
    std::vector<Rect> ignored;
    // A square of 220 round the node's middle: for a node at (571, 347) it reaches from (461, 237)
    // to (681, 457).
    for (const Node* node : except) ignored.push_back({Player::where(node) - Point{110, 110}, {220, 220}});
    // Starting y at 46 in steps of 3 samples 160 and then 163, which misses 162. Another start or
    // step could land on it.
    int changes = 0;
    // Not y 162: in a magnified window, the mask softens the panel's hard top edge by a pixel.
    for (int x = 215; x < 920; x += 3)
        for (int y = 46; y < 560; y += 3) {
            const auto covers = [&](const Rect& rect) { return rect.contains(Point{x, y} + centredOrigin()); };
            changes += std::ranges::none_of(ignored, covers) && !alike(one, other, {x, y});
        }
    return changes;
}

class Erasers : public testing::TestWithParam<Size> {};

TEST_P(Erasers, ChangeNothingAtTheGrabAndWipeUnderTheToolForGood) {
    Player player({.window = GetParam(), .gl = true});
    player.enterLevel(3);
    openRepair(player, "V3_WallCrack.png");

    // The second number is how far above the finger the tool wipes. With tool 3, the stroke's last
    // point (480, 380) needs the finger at (480, 310).
    for (const auto& [tool, reach] : {std::pair{2, Point{}}, std::pair{3, Point{0, 70}}}) {
        SCOPED_TRACE(tool);
        const Sprite* icon = playUntilReady(player, numbered("V3_PopWall_PnlTool_%d.png", tool));
        const Image before = player.screen();
        player.press(Player::where(icon));
        const Sprite* ring = Player::seen("round_Indicator.png");
        EXPECT_LT(distance(Player::where(ring), Point{571, 347} + centredOrigin()), 1) << "the ring is on the coat";
        // Grabbing alone must wipe nothing; only the icon and the ring may look different.
        EXPECT_EQ(changesInPopup(before, player.screen(), {icon, ring}), 0);

        // Around the coat, and then down into its left part.
        for (const Point to : {Point{250, 90}, Point{250, 600}, Point{480, 600}, Point{480, 380}})
            player.moveTo(to - Point{0, to.y > 100 ? reach.y : 0} + centredOrigin());
        player.lift();
        player.wait(0.6s);
        // Taken up once more before the picture, to show that a new grab does not bring back what
        // was wiped.
        player.press(Player::where(icon));
        const Image after = player.screen();
        player.lift();
        EXPECT_FALSE(alike(before, after, {480, 440}));
        // The stroke ends at y 380. This point, 25 below it, is still under the tool; the next, 55
        // below, is not.
        EXPECT_FALSE(alike(before, after, {480, 355}));
        EXPECT_TRUE(alike(before, after, {470, 325}));
        // This point is 60 to the left of the stroke, too far for tool 2 but within the width of
        // tool 3.
        EXPECT_EQ(alike(before, after, {420, 420}), tool == 2) << "the second eraser is twice as wide";
    }
}

INSTANTIATE_TEST_SUITE_P(, Erasers, testing::ValuesIn(windowShapes()), nameOfShape);

class Farm : public testing::TestWithParam<Size> {};

TEST_P(Farm, FillsTheWindow) {
    // Only boxes are compared, so no gl is needed.
    Player player({.window = GetParam()});
    player.enterLevel(3);
    const Size window = view().visibleSize();
    // Two by two tiles, which let the sky show through above the hills.
    const Rect topLeft = Player::boxInScene(Player::all("V3_BG_1.png").at(0));
    const Rect bottomRight = Player::boxInScene(Player::all("V3_BG_4.png").at(0));
    // The y axis points up: the upper tile must reach the window's height or beyond, and the lower
    // one 0 or below.
    EXPECT_LE(topLeft.left(), 0);
    EXPECT_GE(topLeft.top(), window.height);
    EXPECT_GE(bottomRight.right(), window.width);
    EXPECT_LE(bottomRight.bottom(), 0);
    const Rect sky = Player::boxInScene(Player::all("View1_Sky.png").at(0));
    EXPECT_LE(sky.left(), 0);
    EXPECT_GE(sky.right(), window.width);
    EXPECT_GE(sky.top(), window.height);
}

INSTANTIATE_TEST_SUITE_P(, Farm, testing::ValuesIn(windowShapes()), nameOfShape);

}  // namespace
}  // namespace farm
