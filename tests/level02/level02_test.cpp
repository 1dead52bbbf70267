/*
 * Drives level 2 with simulated touches and checks what the scene, the sounds, the store and the
 * files show afterwards. The base fixture enters the level in its constructor; reach then lets the
 * level's walkthrough play the steps before the one under test, and the test makes its own moves
 * from there. Play only goes forward, so within one test the steps must be asked for in an order
 * in which the level can offer them. Sprites are found by picture name, and the derived fixtures
 * change the window or get a painting ready first.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "engine/storage/files.h"
#include "platform/orbenza.h"
#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(2);

constexpr const char* kArrow = "common_ArrowIndication.png";
constexpr const char* kHammer = "Horse_StufPop_Hummer.png";
// The %d stands for the number in a picture's name, so a lookup by this pattern finds whichever of
// the colours is there.
constexpr const char* kColours = "V1_NestPop_BrushThumb_%d.png";
constexpr const char* kEnd = "logEvent(BedRoomCleanViewEnd)";

class Level2 : public testing::Test {
protected:
    // The level is entered here, before the body of a derived constructor runs, so such a body can
    // call reach at once.
    explicit Level2(const Player::Options& options = {}) : player(options) { player.enterLevel(2); }

    /// Plays on until this picture is ready and the level takes touches again.
    Sprite* reach(std::string_view picture) {
        Walkthrough::of(2).playUntil(player, [&] { return Player::ready(picture) != nullptr; });
        player.wait(1.7s);
        // Looked up afresh after the wait, so the result is null if the picture has stopped being
        // ready in the meantime.
        return Player::ready(picture);
    }

    void expectAfter(Time time, const std::function<bool()>& condition) {
        // Checks the moment as well as the outcome: for 3.2s the condition must come true between
        // 3.1s and 3.3s. One that already holds at the call fails too, as hardly any time has
        // passed.
        const Time start = player.now();
        EXPECT_TRUE(player.waitUntil(condition));
        EXPECT_NEAR((player.now() - start).seconds(), time.seconds(), 0.1);
    }

    /// Rubs for 100 moves, lets go, and takes the tool again. Returns how many moves the dirt took in all.
    int movesToRubAway(const Sprite* tool, const Sprite* dirt) {
        // Noted before the first press, because the second press needs the place where the tool
        // rests, not where it was last held.
        const Point home = Player::where(tool);
        player.press(home);
        const int first = player.rub(Player::where(dirt), 100);
        player.lift();
        EXPECT_FALSE(player.isLooping("SpaMachine.mp3"));
        player.wait(0.6s);
        player.press(home);
        // These 20 moves are off the dirt and are left out of the returned sum. If they did clean,
        // the second count would come out 20 short.
        player.rub({900, 600}, 20);
        // Stops at the move that makes the dirt vanish. For a result of 123, the first hold gave
        // 100 and this one 23; had the release thrown the progress away, the sum would be 223.
        return first + player.rub(Player::where(dirt), 300, [&] { return dirt->opacity() == 0; });
    }

    void hangPicture() {
        player.tap(Player::ready("Popup_CloseBtn.png"));
        expectAfter(3.2s, [] { return Player::ready("BedRoom_Sofa_1.png"); });
    }

    // The node that is moved and scaled to bring the room closer. It is found through the
    // background, which is its child, and `all` finds that even when it is not on show.
    static const Node* room() { return Player::all("BedRoom_BG_1.png").at(0)->parent(); }
    static const Node* pictureFrame() { return Player::seen("BedRoom_RoomFrameWhite.png"); }

    Player player;
};

TEST_F(Level2, LitterDroppedElsewhereOrCutOffGoesBack) {
    player.wait(1.6s);
    const Sprite* piece = Player::ready("BedRoom_DustbinDust_1.png");
    player.press({465, 109});
    // The piece follows the finger's x exactly, but its y is 80 while the finger is at 10.
    player.dragTo({500, 10});
    EXPECT_EQ(piece->position(), Point(500, 80));
    EXPECT_FALSE(Player::seen("round_Indicator.png"));

    // A cancelled touch has to end like a drop in the wrong place: the piece goes home and the
    // rings, hidden while it was held, come back on all nine pieces.
    player.cancelTouch();
    player.wait(0.6s);
    EXPECT_EQ(piece->position(), Point(465, 109));
    EXPECT_EQ(Player::allSeen("round_Indicator.png").size(), 9);

    player.carry({465, 109}, {600, 400});
    player.wait(0.6s);
    EXPECT_EQ(piece->position(), Point(465, 109));

    // Only this drop counts. One ring fewer, 8 instead of 9, shows that the piece is gone for
    // good.
    player.carry({465, 109}, {1036, 170});
    EXPECT_EQ(Player::allSeen("round_Indicator.png").size(), 8);
}

TEST_F(Level2, AToolCannotBeSetDownDuringTheZoomAndIsReadyAgainAfterARelease) {
    // The time differs from tool to tool, so each case carries its own.
    struct Case {
        const char* icon;
        Point arrow;
        Time readyAfter;
    };
    for (const Case& each :
         {Case{"V2_PnlTools_Hamor.png", {525, 140}, 0.5s}, Case{"V2_PnlTools_ChimniTool.png", {480, 304}, 1.3s},
          Case{"V2_PnlTools_FrameTools.png", {450, 455}, 1.1s}}) {
        SCOPED_TRACE(each.icon);
        const Sprite* icon = reach(each.icon);
        const Point home = icon->position();
        // The room as seen from afar, noted before the touch starts the zoom, to prove below that
        // it returns to exactly this place and to half scale.
        const Point overview = room()->position();
        // Arrives at the arrow's place while the room is still moving, so the release there must
        // count as a drop in the wrong place.
        player.carry(home, each.arrow, 20);
        expectAfter(each.readyAfter, [&] { return icon->opacity() == Ready; });
        EXPECT_EQ(icon->position(), home);
        EXPECT_EQ(room()->position(), overview);
        EXPECT_EQ(room()->scale(), Scale(0.5));
        EXPECT_FALSE(Player::seen(kArrow));
    }
}

TEST_F(Level2, FiveBlowsMendTheFloor) {
    const Sprite* hammer = reach(kHammer);
    // A miss first: the hammer must go back to its own place and stay usable for the real drop
    // below.
    player.carry(Player::where(hammer), {800, 400});
    player.wait(0.6s);
    EXPECT_EQ(hammer->position(), Point(780, 124));

    // A single drop on the boards sets off all five blows; the hammer is not touched again before
    // the next tool is ready.
    player.carry(Player::where(hammer), {600, 276}, 1);
    expectAfter(5.1s, [] { return Player::ready("V2_PnlTools_Glue.png"); });
    EXPECT_EQ(player.timesPlayed("WoodCutSound.mp3"), 5);
    EXPECT_EQ(Player::all("V2_FloorPop_FloorAnim_5.png").size(), 1);
    EXPECT_FALSE(Player::seen("BedRoom_FloorCrack.png"));
}

TEST_F(Level2, GlassFitsOnlyItsOwnPlaceAndTheGlueKeepsItsProgress) {
    const Sprite* piece = reach("V2_WindowPop_Thumb_Crack_1.png");
    // A spot that belongs to another piece. The glass must fly home, and no piece may appear in
    // the window.
    player.carry({303, 154}, {640, 314}, 1);
    player.wait(0.6s);
    EXPECT_EQ(piece->position(), Point(303, 154));
    EXPECT_FALSE(Player::seen("V2_WindowPop_Use_Crack_%d.png"));
    // The hint shows the same picture as the piece, so a count of 1 means that just the piece
    // itself is left on show.
    EXPECT_EQ(Player::allSeen("V2_WindowPop_Thumb_Crack_1.png").size(), 1) << "the hint has gone";

    // Gets here by letting the walkthrough fit the glass first.
    const Sprite* glue = reach("V2_WindowPop_ToolGlue.png");
    EXPECT_EQ(movesToRubAway(glue, Player::seen("V2_WindowPop_Crack.png")), 123);
    EXPECT_FALSE(Player::seen("BedRoom_GlassCrack.png"));
    expectAfter(3.4s, [] { return Player::ready("V2_PnlTools_ChimniTool.png"); });
}

TEST_F(Level2, TheBrushGetsUpTheChimneyBehindItsGhostButNotInAStraightLine) {
    const Sprite* brush = reach("V2_FirePop_MoveTool.png");
    // Brush and ghost share one picture. The ghost is the first sprite that has it, while reach
    // returned the one that can be touched.
    const Sprite* ghost = Player::all("V2_FirePop_MoveTool.png").at(0);
    std::vector<Point> way;
    // A low y means that the ghost is at the bottom, where its way begins, so the recording starts
    // there and not halfway up.
    player.waitUntil([&] { return ghost->position().y < 150; });
    // One position a frame, 145 in all; the loop's step is what makes time pass.
    for (; way.size() < 145; player.frame()) way.push_back(ghost->position());

    // Straight from the brush's place to the top of the chimney, across the bends. The brush must
    // end up back home and ready, with the ghost hidden.
    player.carry({356, 140}, {775, 471}, 30);
    player.wait(0.5s);
    EXPECT_EQ(brush->position(), Point(356, 140));
    EXPECT_EQ(brush->opacity(), Ready);
    EXPECT_FALSE(ghost->visible());

    player.press({356, 140});
    // Replays the recorded way, but stops moving once the brush is no longer ready, as it has then
    // arrived and the remaining points have no use.
    for (const Point point : way)
        if (brush->opacity() == Ready) player.moveTo(point);
    expectAfter(4.1s, [] { return Player::ready("V2_PnlTools_Spider.png"); });
    EXPECT_TRUE(Player::seen("BedRoom_FireAnim_%d.png"));
}

TEST_F(Level2, EachCaughtSpiderHoldsTheLevelForASecond) {
    reach("V2_Spier_Web.png");
    const std::vector<Sprite*> spiders = Player::all("V2_Spier_Spider%d.png");
    // Takes the first spider that can still be caught. There must be one, since the result of the
    // search is dereferenced unchecked.
    const auto tapOne = [&] { player.tap(*std::ranges::find(spiders, Ready, &Sprite::opacity)); };
    // A catch makes one of two sounds, so only their sum counts the catches.
    const auto caught = [&] { return player.timesPlayed("germ.mp3") + player.timesPlayed("germ 2.mp3"); };
    // In each round the first tap catches a spider and the second, 0.8s later, must be ignored, so
    // the count stays at 1 and then at 2. The last 0.2s complete the second, after which the next
    // tap works again.
    for (const int expected : {1, 2}) {
        tapOne();
        player.wait(0.8s);
        tapOne();
        ASSERT_EQ(caught(), expected);
        player.wait(0.2s);
    }
    tapOne();
    EXPECT_FALSE(Player::seen("BedRoom_Spider_%d.png"));
    expectAfter(2.1s, [] { return !Player::seen("BedRoom_SpiderWeb_%d.png"); });
}

TEST_F(Level2, AVideoFreesTheLockedColours) {
    // Called directly in place of the advertising platform: first the report that a video is
    // loaded, and later the one that the reward is earned.
    OrbenzaOnRewardADLoaded();
    reach(kColours);
    pickFromList(player, kColours, 3);
    player.wait(0.6s);
    player.tap(Player::seen("KV_watch.png"));
    OrbenzaOnUserEarnedReward();
    player.wait(0.4s);
    // The reward is kept in the store, not just on the screen.
    EXPECT_EQ(store().getInt("KV_Level_2_ThumbButtons1"), 1);
    EXPECT_FALSE(Player::seen("KV_video_bt.png"));

    // Freeing the colours does not choose one. The stroke leaves nothing, so the popup cannot be
    // closed until a colour is picked and used.
    player.carry({400, 400}, {600, 400});
    EXPECT_FALSE(Player::seen("Popup_CloseBtn.png")) << "no colour has been chosen yet";
    pickFromList(player, kColours, 3);
    player.carry({400, 400}, {600, 400});
    EXPECT_TRUE(Player::seen("Popup_CloseBtn.png"));
}

class Level2Painted : public Level2 {
protected:
    // The painting and the screen are read back as pixels, hence gl. The colour picked here is the
    // one that the stroke test looks for as 80, 50, 200.
    Level2Painted() : Level2({.gl = true}) {
        reach(kColours);
        pickFromList(player, kColours, 2);
    }

    /// Paints, and puts this in the painting's place the moment it is saved, before it is read back as the popup goes.
    /// Returns the painting's path.
    std::string hangSwapped(const std::function<void(const std::string&)>& swap) {
        player.expectWarnings();
        const std::string path = files().writablePath("ColorPhoto.png");
        player.carry({400, 400}, {600, 400});
        player.tap(Player::ready("Popup_CloseBtn.png"));
        // The path must be free before the swap, since mkfifo fails on a name that exists.
        std::filesystem::remove(path);
        swap(path);
        expectAfter(3.2s, [] { return Player::ready("BedRoom_Sofa_1.png"); });
        // The level goes on in the usual time, only with nothing in the frame.
        EXPECT_TRUE(pictureFrame()->children().empty());
        return path;
    }
};

TEST_F(Level2Painted, AStrokeLeavesTheColoursInPlaceAndHangsInsideTheFrame) {
    const Point firstColour = Player::where(Player::seen(kColours));
    player.press({800, 230});
    // The stroke runs once round the edge of the sheet. The colours must not scroll along with the
    // finger.
    for (const Point corner : {Point{239, 167}, {239, 518}, {905, 518}, {905, 167}}) {
        player.dragTo(corner);
        EXPECT_EQ(Player::where(Player::seen(kColours)), firstColour);
    }
    player.lift();
    hangPicture();
    player.wait(2s);

    const Image screen = player.screen();
    const auto painted = [&](Point inFrame) {
        const Pixel pixel = pixelAt(screen, pictureFrame()->toScene()(inFrame));
        // The three differences are added up: 90, 55, 190 is off by 10 + 5 + 10 = 25 and passes.
        return std::abs(pixel.red - 80) + std::abs(pixel.green - 50) + std::abs(pixel.blue - 200) < 30;
    };
    // In the frame's own coordinates, in the same order as the corners of the stroke above. The
    // middle was not painted over, which rules out a frame that is simply filled with the colour.
    for (const Point corner : {Point{9, -10}, {9, 112}, {274, 112}, {274, -10}}) EXPECT_TRUE(painted(corner));
    EXPECT_FALSE(painted({140, 50}));
}

TEST_F(Level2Painted, APaintingThatCannotBeSavedIsNotHung) {
    player.expectWarnings();
    // Makes the painting's path a directory that is not empty, so a file can neither be written
    // there nor be put in its place.
    std::filesystem::create_directories(files().writablePath("ColorPhoto.png/in-the-way"));
    player.carry({400, 400}, {600, 400});
    hangPicture();
    EXPECT_TRUE(pictureFrame()->children().empty());
}

TEST_F(Level2Painted, APaintingSwappedForAPipeIsLeftOutWithALine) {
    // A plain open of a pipe for reading waits until somebody writes to it, so code that just
    // opened the path would hang here instead of reporting a fault.
    const std::string path = hangSwapped([](const std::string& painting) { mkfifo(painting.c_str(), 0666); });
    EXPECT_EQ(files().faults(), std::set<std::string>{"cannot read " + path + ": not a regular file"});
}

TEST_F(Level2Painted, APaintingSwappedForAPictureOfAnotherSizeIsReportedAsDamaged) {
    const std::string path = hangSwapped([](const std::string& painting) {
        // A well-formed PNG of 568 by 320 pixels in the painting's own colour, so its size is the
        // only thing that can give it away.
        writeFile(painting, encodePng({568, 320, std::vector(size_t{568} * 320, Pixel{80, 50, 200, 255})}));
    });
    EXPECT_EQ(files().faults(), std::set<std::string>{path + " is damaged"});
}

TEST_F(Level2, TheSofaMayComeFirstAndTheDrawerThenEndsTheLevel) {
    player.tap(reach("BedRoom_Sofa_1.png"));
    const Sprite* bowl = reach("Horse_StufPop_KilBowl_1.png");
    // A miss: the bowl's drop puts no nail into the sofa.
    player.carry(Player::where(bowl), {800, 400}, 1);
    player.wait(0.6s);
    EXPECT_EQ(Player::allSeen("Horse_StufPop_PnlKil.png").size(), 2);
    EXPECT_FALSE(Player::seen("V2_SofaPop_UseKil_1.png"));

    // The second nail first; then in vain.
    const Sprite* hammer = reach(kHammer);
    for (int tries = 0; tries < 2; ++tries) {
        player.carry(Player::where(hammer), {700, 200}, 1);
        player.wait(3.1s);
        // The first try gives three blows. The second must add none, so the count is still 3.
        EXPECT_EQ(player.timesPlayed("Hummer.mp3"), 3);
    }
    EXPECT_EQ(Player::seen("V2_SofaPop_UseKil_4.png")->position(), Point(545, 282));

    const Sprite* towel = reach("V2_DrawerPopThumb_1.png");
    EXPECT_TRUE(Player::seen("BedRoom_Sofa_2.png"));
    EXPECT_EQ(movesToRubAway(towel, Player::seen("V2_Pop_DrawerDirt_1.png")), 123);
    player.wait(1.1s);
    // More than the towel needs: 100 moves before the release and 145 after it.
    EXPECT_EQ(movesToRubAway(Player::ready("V2_DrawerPopThumb_2.png"), Player::seen("V2_Pop_DrawerDirt_2.png")), 245);
    EXPECT_EQ(player.timesPlayed("SpaMachine.mp3"), 2);
    EXPECT_FALSE(player.isLooping("SpaMachine.mp3"));

    player.wait(0.6s);
    player.tap({572, 160});
    // The end must be reported exactly once, and in time.
    expectAfter(3s, [&] { return player.timesCalled(kEnd) == 1; });
    EXPECT_FALSE(Player::seen("BedRoom_tableDrawer.png"));
}

class Level2Wide : public Level2 {
protected:
    Level2Wide() : Level2({.window = {2340, 1080}}) {}
};

TEST_F(Level2Wide, TheSprayLeavesTheWindowEvenFromTheFarEndOfItsStain) {
    player.press(Player::where(reach("V2_DrawerPopThumb_2.png")));
    const Sprite* stain = Player::seen("V2_Pop_DrawerDirt_2.png");
    // Half the width to the right of the middle, on the stain's edge. The finger stays down
    // afterwards, so the spray has to leave by itself.
    player.rub(Player::where(stain) + Point{stain->size().width / 2, 0}, 245);
    ASSERT_EQ(stain->opacity(), 0);
    player.wait(0.6s);
    EXPECT_FALSE(Player::seen("V2_DrawerPopUseTool_2.png"));
}

class Level2Tall : public Level2 {
protected:
    Level2Tall() : Level2({.window = {2048, 1536}}) {}
};

TEST_F(Level2Tall, TheRingsStayOnTheDirtThatTheTowelAndTheSprayAreFor) {
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        const Sprite* icon = reach(numbered("V2_DrawerPopThumb_%d.png", number));
        const Sprite* dirt = Player::seen(numbered("V2_Pop_DrawerDirt_%d.png", number));
        player.press(Player::where(icon));
        const Sprite* ring = Player::seen("round_Indicator.png");
        ASSERT_TRUE(ring);
        // Ring and dirt may hang under different parents, so the ring's position goes through the
        // scene into the space in which the dirt's box is measured.
        EXPECT_TRUE(dirt->contains(dirt->parent()->toLocal(ring->parent()->toScene()(ring->position()))));
        player.rub(Player::where(ring), 300, [&] { return dirt->opacity() == 0; });
        player.lift();
    }
}

class Level2Window : public testing::TestWithParam<Size> {};

TEST_P(Level2Window, IsFilledByTheRoomFromAfarAndCloseByAtEachTool) {
    Player player({.window = GetParam(), .gl = true});
    player.enterLevel(2);
    player.wait(2s);
    EXPECT_EQ(bareEdgePixels(player.screen()), 0) << "from afar";

    // Each tool's arrow shows when the room has come close.
    int closeUps = 0;
    bool closeBefore = false;
    player.afterFrame = [&] {
        // From afar the room is at scale 0.5, so anything above that, with an arrow on show,
        // counts as close.
        const bool close = Player::seen(kArrow) && Player::all("BedRoom_BG_1.png").at(0)->parent()->scale().x > 0.5F;
        // Only the change from far to close is examined; reading the screen's pixels on each frame
        // of a close-up would repeat the check.
        if (close && !closeBefore) {
            ++closeUps;
            EXPECT_EQ(bareEdgePixels(player.screen()), 0) << "close by, for tool " << closeUps;
        }
        closeBefore = close;
    };
    Walkthrough::of(2).playToEnd(player);
    // The callback refers to local variables that are destroyed before the player, so it must not
    // outlive the play.
    player.afterFrame = nullptr;
    // One close-up for each of the five tools that the walkthrough picks up in the room. It also
    // proves that the check above ran at all.
    EXPECT_EQ(closeUps, 5);
}

INSTANTIATE_TEST_SUITE_P(, Level2Window, testing::ValuesIn(windowShapes()), nameOfShape);

}  // namespace
}  // namespace farm
