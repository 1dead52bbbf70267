#pragma once

#include "player/walkthrough.h"

// Moves for the chores that the watermelon field and the vegetable stall have in common.
namespace farm {

constexpr std::string_view kArrowPicture = "common_ArrowIndication.png";

/// Presses on a thing that is ready. Returns whether there is one.
bool takeIfReady(Player& player, std::string_view picture);
/// Drags what is in hand so that the point at `reach` from the finger comes onto the point of the first arrow, if
/// there is one.
bool dragToArrow(Player& player, Point reach = {});

// Each returns whether it was that chore's turn.
bool moveInLitter(Player& player, const std::string& shotName);
bool moveWithBroom(Player& player);
bool moveWithScissors(Player& player, const std::string& shotName);

/// A level that its walkthrough plays up to where a test takes over.
class ChoresTest : public testing::Test {
protected:
    explicit ChoresTest(int level) : level_(level) { player.enterLevel(level); }

    /// Plays on up to the very frame in which the condition holds, and lifts the finger.
    void stopAt(const std::function<bool()>& condition);
    /// Plays on until this can be picked up, and waits for the level's holds to pass.
    Sprite* playTo(std::string_view picture);

    static Sprite* the(std::string_view picture) { return Player::all(picture).at(0); }
    static size_t rings() { return Player::allSeen("round_Indicator.png").size(); }
    static size_t arrows() { return Player::allSeen(kArrowPicture).size(); }

    Player player;

private:
    int level_;
};

}  // namespace farm
