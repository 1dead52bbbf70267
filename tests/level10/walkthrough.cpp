#include "player/walkthrough.h"

namespace farm {
namespace {

constexpr std::array<std::string_view, 5> kFruitNames{"apple", "banana", "grapes", "pear", "orange"};

void nextMove(Player& player) {
    const Point mouth = Player::where(Player::seen("Horse_Lips.png")) - Point{50, 10};
    if (const Sprite* bucket = Player::ready("V10_ThumbWaterBucket.png")) {
        player.wait(1s);
        player.shot("thirsty");
        const Point from = Player::where(bucket);
        player.press(from);
        player.dragTo(from + (mouth - from) * 0.5F, 6);
        player.shot("carrying");
        player.dragTo(mouth, 6);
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
        if (player.isLooping("HorseEatingSFX.mp3")) player.shot("eats-" + wanted);
    }
}

const Walkthrough kWalkthrough{10, "EatViewEnd", nextMove};

}  // namespace
}  // namespace farm
