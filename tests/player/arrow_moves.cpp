/*
 * Drags things to the arrow that shows, with shots on the way; both public moves share
 * bringToArrowFrom and differ in where they take hold.
 */
#include "player/arrow_moves.h"

namespace farm {
namespace {

bool bringToArrowFrom(Player& player, Point from, const std::string& name, Point reach) {
    player.shot(name + "-ready");
    player.press(from);
    const Sprite* arrow = Player::seen(kArrowPicture);
    if (!arrow) return false;
    // Worked out again for each drag, so an arrow that has moved since is still met.
    const auto goal = [&] { return Player::inWindow(*Player::tipOf(arrow) - reach); };
    player.dragTo(lerp(player.finger(), goal(), 0.4F));
    player.shot(name + "-in-hand");
    player.dragTo(goal());
    return true;
}

}  // namespace

bool bringToArrow(Player& player, const Sprite* thing, const std::string& name, Point reach) {
    return bringToArrowFrom(player, Player::where(thing), name, reach);
}

bool moveInFruitPicking(Player& player, std::string_view fruits) {
    const Sprite* fruit = Player::ready(fruits);
    if (!fruit) return false;
    const Sprite* hand = Player::seen("Common_hand.png");
    bringToArrowFrom(player, hand ? watchGlide(player, hand).first : Player::where(fruit), "fruit", {0, 30});
    // More fruit is waiting, so the basket is not full yet and the last shot is left for later.
    if (Player::ready(fruits)) return true;
    player.wait(0.5s);
    player.shot("basket-full");
    return true;
}

}  // namespace farm
