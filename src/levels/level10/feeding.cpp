/*
 * Has the horse think of one fruit after another and waits for the child to bring it. The order is
 * drawn once at construction, and `eaten_` is the index of the fruit now wanted. A fruit taken
 * from a bag is shown by a single sprite that follows the finger; at the mouth it is either eaten,
 * which leads to the next thought, or sent back. After the last meal the bubble closes and `done`
 * runs.
 */
#include "levels/level10/feeding.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace farm::level10 {
namespace {

// Only the first three of the five shuffled fruits are asked for, so none comes twice.
constexpr int kMeals = 3;

// The bag's place is in the game layer, the fruit's in the bag's own space. The index of a bag is
// also the number in its fruit's picture names.
struct Bag {
    Point at;
    Point fruit;
};
constexpr std::array<Bag, 5> kBags{{{{164, 237}, {101, 140}},
                                    {{343, 256}, {101, 134}},
                                    {{519, 187}, {97, 130}},
                                    {{378, 100}, {101, 143}},
                                    {{147, 123}, {99, 128}}}};

/// The fruits in a new order at every visit, drawn by the clock: each place in turn takes one of those left.
std::array<int, kBags.size()> shuffledFruits() {
    using std::chrono::microseconds;
    const auto now = std::chrono::duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch());
    // The cast keeps the low 32 bits of the microseconds, which come round again after about 71
    // minutes. That does for a seed that only has to vary.
    std::minstd_rand dice(static_cast<std::uint32_t>(now.count()));
    std::array<int, kBags.size()> order{0, 1, 2, 3, 4};
    for (size_t place = 0; place + 1 < order.size(); ++place) {
        // The first place draws from 0 to 4, the fourth from 0 to 1, and the last takes what is
        // left. A draw of 2 for the first place turns 0 1 2 3 4 into 2 1 0 3 4.
        std::uniform_int_distribution<size_t> ahead(0, order.size() - 1 - place);
        std::swap(order[place], order[place + ahead(dice)]);
    }
    return order;
}

}  // namespace

Feeding::Feeding(LevelFrame& frame, HungryHorse& horse, std::function<void()> done)
    : frame_(frame), horse_(horse), done_(std::move(done)), order_(shuffledFruits()) {
    Layer* game = frame.game();
    bubble_ = game->add<Sprite>("V10_Thinking_Popup.png", {784, 444}, {.z = 10, .anchor = {{0.4, 0}}, .scale = 0});
    thought_ = bubble_->add<Sprite>("V10_ThinkFruit_2.png", {110, 100}, {.scale = 0});
    for (int fruit = 0; fruit < kFruits; ++fruit) {
        auto* bag = game->add<Sprite>("V10_FruitBag.png", kBags[fruit].at, {.z = 10});
        bagFruits_[fruit] =
            bag->add<Sprite>(numbered("V10_BagFruit_%d.png", fruit), kBags[fruit].fruit, {.opacity = Inert});
        // Added after the fruit, so that the fruit seems to sit inside the bag.
        bag->add<Sprite>("V10_FruitBag_FrontPart.png", bag->middle());
    }
    inHand_ = game->add<Sprite>("V10_MoveFruit_1.png", kParked, {.z = 11});  // over the bucket, which comes later
}

void Feeding::start() {
    audio().playEffect("Panel Entry.mp3");
    bubble_->run(backOut(scaleTo(0.5s, 1)), call([this] { ThinkingItemChange(); }));
}

void Feeding::ThinkingItemChange() {
    thought_->setScale(0);
    thought_->setPicture(numbered("V10_ThinkFruit_%d.png", order_[eaten_]));
    // The fruits become Ready only when the thought has fully appeared.
    thought_->run(backOut(scaleTo(0.3s, 1)), call([this] { setBagsOpacity(Ready); }));
}

void Feeding::setBagsOpacity(int opacity) {
    for (Sprite* fruit : bagFruits_) fruit->setOpacity(opacity);
}

void Feeding::touchBegan(const Touch& touch) {
    const auto taken = std::ranges::find_if(bagFruits_, [&](const Sprite* fruit) { return takes(fruit, touch); });
    if (taken == bagFruits_.end()) return;
    tapSound();
    // Fruit 0 is a valid choice, so an empty optional, not a zero, means that nothing is held.
    held_ = taken - bagFruits_.begin();
    takenAt_ = frame_.game()->toLocal(touch);
    // The last fruit eaten shrank this sprite to 0.
    inHand_->setScale(1);
    inHand_->setPicture(numbered("V10_MoveFruit_%d.png", *held_));
}

void Feeding::touchMoved(const Touch& touch) {
    if (!held_) return;
    inHand_->setPosition(noLowerThan(95, frame_.game()->toLocal(touch)));
    if (!inHand_->box().meets(HungryHorse::kMouth)) return;

    if (held_ == order_[eaten_]) return eat();
    sendFruitBack(1.5s, "TapSFX6.mp3");
    inHand_->run(repeat(2, wobble(-10, 0.2s)));
}

void Feeding::touchEnded(const Touch& /*touch*/) {
    if (held_) sendFruitBack(0.6s, "Panel Exit.mp3");
}

void Feeding::sendFruitBack(Time hold, std::string_view effect) {
    // Cleared first, so that further moves and the lifting of the finger find nothing held. The
    // wrong fruit is thus sent back just once.
    held_.reset();
    frame_.hold(hold);
    audio().playEffect(effect);
    // One that was never dragged would flash by on its way in from where it is parked.
    if (inHand_->position() != kParked) inHand_->run(moveTo(0.5s, takenAt_), place(kParked));
}

void Feeding::eat() {
    held_.reset();
    horse_.EatAnimation();
    audio().loopEffect("HorseEatingSFX.mp3");
    frame_.hold(3s);
    inHand_->setPosition({637, 343});
    // The shrinking outlasts the move, so swallow runs after two seconds. It must come before the
    // parking, because it sparkles where the fruit is.
    inHand_->run(together(moveTo(1s, {661, 343}), scaleTo(2s, 0)), call([this] { swallow(); }), place(kParked));
}

void Feeding::swallow() {
    horse_.startFidgeting();
    audio().stopAllEffects();
    Horse::neigh();
    frame_.sparkle(inHand_->position());
    // After the first meal `eaten_` is 1 and order_[1] is wanted next; at 3 the feeding is over.
    if (++eaten_ < kMeals) return ThinkingItemChange();

    setBagsOpacity(Inert);
    frame_.praise();
    bubble_->run(backIn(scaleTo(0.5s, 0)));
    done_();
}

}  // namespace farm::level10
