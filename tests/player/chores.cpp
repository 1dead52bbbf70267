/*
 * Holds the chores that several levels share, and the means for a test to halt a walkthrough
 * midway. A chore returns false when it is not its turn, so that a caller can try the next one.
 */
#include "player/chores.h"

namespace farm {

bool takeIfReady(Player& player, std::string_view picture) {
    const Sprite* thing = Player::ready(picture);
    if (thing) player.press(Player::where(thing));
    return thing != nullptr;
}

bool dragToArrow(Player& player, Point reach) {
    const Sprite* arrow = Player::seen(kArrowPicture);
    if (arrow) player.dragTo(Player::inWindow(*Player::tipOf(arrow) - reach));
    return arrow != nullptr;
}

bool moveInLitter(Player& player, const std::string& shotName, Point lift) {
    if (!Player::seen("V1_Dustbin.png")) return false;
    if (const Sprite* ring = Player::seen("round_Indicator.png")) {
        player.shot(shotName);
        player.press(*Player::tipOf(ring));
        // A short pull first, so that the arrow has a chance to show before it is looked for.
        player.dragTo(player.finger() + Point{0, 40}, 2);
        if (Player::seen(kArrowPicture)) player.shot(shotName + "-in-hand");
    }
    // Also runs without a ring, when litter is already in hand and only the arrow is left to
    // follow.
    if (dragToArrow(player, lift)) player.shot(shotName + "-thrown");
    return true;
}

bool moveWithBroom(Player& player) {
    if (!Player::ready("V7WaterM_PnlTool_Broom.png")) return false;
    player.shot("dirty-path");
    takeIfReady(player, "V7WaterM_PnlTool_Broom.png");
    for (const Sprite* pile : Player::allSeen("V7WaterM_BroomDirt_%d.png")) {
        player.dragTo(Player::inWindow(Player::where(pile) + Point{0, 100}), 6);
        if (Player::seen("V7WaterM_UseTool_Broom_%d.png")) player.shot("sweeping");
    }
    return true;
}

bool moveWithScissors(Player& player, const std::string& shotName) {
    if (!takeIfReady(player, "V3_Pnl_Tool_6.png")) return false;
    player.shot(shotName);
    if (!dragToArrow(player)) return true;
    player.wait(1s);
    player.shot(shotName + "-cutting");
    return true;
}

void ChoresTest::stopAt(const std::function<bool()>& condition) {
    struct Reached {};
    // Throwing from the frame hook is what breaks out of playToEnd. If the level ends before the
    // condition holds, nothing is thrown and the expectation fails.
    player.afterFrame = [&] {
        if (condition()) throw Reached{};
    };
    EXPECT_THROW(Walkthrough::of(level_).playToEnd(player), Reached);
    // The hook refers to this call's locals and would throw again on a later frame, so it must go
    // before the player moves on.
    player.afterFrame = nullptr;
    player.lift();
}

Sprite* ChoresTest::playTo(std::string_view picture) {
    stopAt([&] { return Player::ready(picture) != nullptr; });
    player.wait(2s);
    // Looked up again after the wait, so the result is null if the picture is no longer ready.
    return Player::ready(picture);
}

}  // namespace farm
