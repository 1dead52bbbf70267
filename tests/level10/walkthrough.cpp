/*
 * Plays level 10 by carrying the wanted fruit to the horse's mouth, or the water bucket once that
 * is ready. The bucket is checked first and ends the move, so no fruit is tried after it.
 */
#include "player/walkthrough.h"

namespace farm {
namespace {

// Indexed by the number in the fruit pictures, so the order matters: 0 is the apple, 4 the orange.
constexpr std::array<std::string_view, 5> kFruitNames{"apple", "banana", "grapes", "pear", "orange"};

void nextMove(Player& player) {
    const Point mouth = Player::where(Player::seen("Horse_Lips.png")) - Point{50, 10};
    if (const Sprite* bucket = Player::ready("V10_ThumbWaterBucket.png")) {
        // The hand shows the way until the bucket is first taken.
        const Sprite* hand = Player::seen("Common_hand.png");
        const auto [from, to] = hand ? player.watchGlide(hand) : std::pair{Player::where(bucket), mouth};
        player.shot("thirsty");
        player.press(from);
        player.dragTo(lerp(from, to, 0.5F), 6);
        player.shot("carrying");
        player.dragTo(to, 6);
        player.lift();
        player.wait(2s);
        player.shot("drinking");
        return;
    }
    for (int fruit = 0; fruit < 5; ++fruit) {
        const Sprite* inBag = Player::ready(numbered("V10_BagFruit_%d.png", fruit));
        if (!inBag || !Player::seen(numbered("V10_ThinkFruit_%d.png", fruit))) continue;
        const std::string wanted(kFruitNames[fruit]);
        player.shot("wants-" + wanted);
        player.carry(Player::where(inBag), mouth);
        // The level may refuse the fruit for a moment, so the shot is taken only if eating has
        // begun.
        if (player.isLooping("HorseEatingSFX.mp3")) player.shot("eats-" + wanted);
    }
}

const Walkthrough kWalkthrough{10, "EatViewEnd", nextMove};

}  // namespace
}  // namespace farm
