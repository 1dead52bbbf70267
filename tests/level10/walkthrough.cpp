#include "player/walkthrough.h"

namespace farm {
namespace {

void nextMove(Player& player) {
    const Point mouth = Player::where(Player::seen("Horse_Lips.png")) - Point{50, 10};
    if (const Sprite* bucket = Player::ready("V10_ThumbWaterBucket.png")) {
        player.wait(1s);
        player.shot("thirsty");
        player.carry(Player::where(bucket), mouth);
        player.wait(2s);
        player.shot("drinking");
        return;
    }
    for (int fruit = 0; fruit < 5; ++fruit) {
        const Sprite* inBag = Player::ready(numbered("V10_BagFruit_%d.png", fruit));
        if (!inBag || !Player::seen(numbered("V10_ThinkFruit_%d.png", fruit))) continue;
        player.shot("hungry");
        player.carry(Player::where(inBag), mouth);
        if (player.isLooping("HorseEatingSFX.mp3")) player.shot("eating");
    }
}

const Walkthrough kWalkthrough{10, "EatViewEnd", nextMove};

}  // namespace
}  // namespace farm
