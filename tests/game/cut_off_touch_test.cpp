// A drag that is cut off (the window is put away, the system takes the gesture) ends as if the finger were lifted:
// what was held goes where it goes when let go, and the hints come back as they do then.

#include <algorithm>
#include <cctype>

#include "player/walkthrough.h"

namespace farm {
namespace {

struct Drag {
    const char* kind;
    int level;
    std::string_view picture;      // what is picked up where it lies
    std::string_view inHand;       // what follows the finger, when that is another sprite
    Point to;                      // somewhere on the way, where letting go does nothing
    bool hintOnlyAtFirst = false;  // a hand that shows the way until the first pick-up, and never again
};

void PrintTo(const Drag& drag, std::ostream* out) { *out << drag.kind; }

constexpr Drag kDrags[]{
    {"a side-panel tool", 1, "V1_PnlTool_Soap.png", "V1_UseTool_Soap.png", {640, 560}},
    {"a tool that opens a popup", 1, "V1_PnlTool_PlasterThumb.png", "V1_PnlTool_PlasterThumb.png", {640, 560}},
    {"the stable's bucket", 1, "Horse_WaterBucker.png", "", {700, 450}},
    {"a piece of litter", 2, "BedRoom_DustbinDust_%d.png", "", {700, 450}},
    {"a fruit from a tree", 4, "V4_TreeFruit_%d.png", "V4_MoveFruit.png", {600, 500}, true},
    {"a tool in a popup", 5, "V5_MachinePnlTool.png", "", {850, 200}},
    {"a leaf to the bin", 7, "V7WaterM_FrontLeaf_%d.png", "", {400, 400}},
    {"a fallen mango", 9, "V9_MengoInBottom.png", "", {600, 560}, true},
    {"a fruit from a bag", 10, "V10_BagFruit_%d.png", "V10_MoveFruit_%d.png", {700, 150}},
};

/// What a drag has left behind once it has ended and the level has settled.
struct Outcome {
    Point offHome;  // of what was picked up
    bool ready = false;
    bool stillInHand = false;
    std::vector<std::string> hintsBefore, hints;
    bool takenAgain = false;  // by the next touch
};

std::vector<std::string> hintsShown() {
    std::vector<std::string> pictures;
    for (const Sprite* hint : Player::hintsSeen()) pictures.push_back(hint->picture());
    std::ranges::sort(pictures);
    return pictures;
}

Outcome endDrag(const Drag& drag, bool cutOff) {
    Player player;
    player.enterLevel(drag.level);
    Walkthrough::of(drag.level).playUntil(player, [&] { return Player::ready(drag.picture); });
    player.wait(2s);
    const Sprite* thing = Player::ready(drag.picture);
    const Point home = thing->position();
    const std::vector<std::string> hints = hintsShown();
    // Something shows under the finger.
    const auto inHand = [&] {
        return std::ranges::any_of(Player::allSeen(drag.inHand.empty() ? drag.picture : drag.inHand),
                                   [&](const Sprite* each) { return distance(Player::where(each), drag.to) < 150; });
    };

    player.press(Player::where(thing));
    player.dragTo(drag.to, 6);
    EXPECT_TRUE(inHand()) << "nothing was picked up";
    cutOff ? player.cancelTouch() : player.lift();
    player.wait(1s);
    player.waitUntil([&] { return hintsShown() == hints; }, 3s);
    Outcome outcome{thing->position() - home, isReady(thing) && thing->visible(), inHand(), hints, hintsShown()};

    player.press(Player::where(thing));
    player.dragTo(drag.to, 6);
    outcome.takenAgain = inHand();
    player.lift();
    return outcome;
}

class CutOffDrag : public testing::TestWithParam<Drag> {};

TEST_P(CutOffDrag, EndsAsALift) {
    const Outcome lifted = endDrag(GetParam(), false);
    const Outcome cutOff = endDrag(GetParam(), true);
    EXPECT_EQ(cutOff.offHome, Point());
    EXPECT_TRUE(cutOff.ready);
    EXPECT_FALSE(cutOff.stillInHand);
    EXPECT_EQ(cutOff.hints, lifted.hints);
    // A child who waits for the hint to show the way again must not wait for ever.
    if (!GetParam().hintOnlyAtFirst) {
        EXPECT_EQ(cutOff.hints, cutOff.hintsBefore);
    }
    EXPECT_TRUE(cutOff.takenAgain);
    EXPECT_EQ(lifted.offHome, Point());  // what the other figures are held against
}

INSTANTIATE_TEST_SUITE_P(, CutOffDrag, testing::ValuesIn(kDrags), [](const testing::TestParamInfo<Drag>& each) {
    std::string name = numbered("Level%d_", each.param.level);
    for (const char* letter = each.param.kind; *letter != 0; ++letter)
        if (std::isalnum(static_cast<unsigned char>(*letter))) name += *letter;
    return name;
});

}  // namespace
}  // namespace farm
