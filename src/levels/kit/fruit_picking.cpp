/*
 * Lets a finger carry fruits from the trees to the basket, using a single in-hand sprite for them
 * all. A touch hides the fruit on its tree and stores its index in held_; meeting the arrow drops
 * it into the basket, while lifting the finger sends it back. Both ways go through letGo, which
 * empties held_ so that later moves and releases do nothing.
 */
#include "levels/kit/fruit_picking.h"

#include <algorithm>
#include <utility>

#include "levels/kit/arrow_tool.h"
#include "levels/kit/hints.h"

namespace farm {
namespace {

constexpr Point kAboveFinger{0, 30};
constexpr Point kFall{0, -50};

}  // namespace

FruitPicking::FruitPicking(LevelFrame& frame, const Look& look, const Fruits& onTrees, Sprite* arrow)
    : frame_(frame),
      basket_(frame.game()->add<Sprite>(numbered(look.basket, 1), look.basketAt)),
      onTrees_(onTrees),
      inHand_(frame.game()->add<Sprite>(look.pickedFruit, kParked)),
      hintHand_(addHintHand(frame.game())),
      arrow_(arrow),
      arrowAt_(look.arrowAt) {
    for (int fruit = 0; fruit < kFruits; ++fruit) {
        onTrees_[fruit]->setOpacity(Inert);
        // Each starts 50 above its resting place, which the fall then reaches: 150 down to 100.
        heap_[fruit] = basket_->add<Sprite>(look.pickedFruit, look.heap[fruit] - kFall, {.hidden = true});
    }
    // Added after the heap, the front covers the fruits that lie inside.
    basket_->add<Sprite>(numbered(look.basket, 2), basket_->middle());
}

void FruitPicking::offerFruits(Point hintFrom) {
    demonstrate(hintHand_, hintFrom, basket_->position(), 1s);
    for (Sprite* fruit : onTrees_) fruit->setOpacity(Ready);
}

void FruitPicking::touchBegan(const Touch& touch) {
    const auto picked = std::ranges::find_if(onTrees_, [&](const Sprite* fruit) { return takes(fruit, touch); });
    if (picked == onTrees_.end()) return;
    tapSound();
    stopAndHide(hintHand_);
    (*picked)->hide();
    held_ = picked - onTrees_.begin();
    pickedAt_ = frame_.game()->toLocal(touch) + kAboveFinger;
    inHand_->setPosition(pickedAt_);
    showArrowAt(arrow_, arrowAt_);
}

void FruitPicking::touchMoved(const Touch& touch) {
    if (!held_) return;
    // The limit applies before the lift, so the fruit stays at 80 or higher.
    inHand_->setPosition(noLowerThan(50, frame_.game()->toLocal(touch)) + kAboveFinger);
    frame_.hitPoint()->setPosition(inHand_->position());
    if (frame_.hitPoint()->meets(arrow_)) dropIntoBasket();
}

void FruitPicking::touchEnded(const Touch& /*touch*/) {
    if (!held_) return;
    // The hold outlasts the 0.5 s flight, during which the sprite is still in use.
    frame_.hold(0.6s);
    audio().playEffect("Panel Exit.mp3");
    const auto hangAgain = [this, fruit = letGo()] {
        onTrees_[fruit]->run(dangle());
        onTrees_[fruit]->show();
        hangsAgain(fruit);
    };
    inHand_->run(moveTo(0.5s, pickedAt_), call(hangAgain), place(kParked));
}

int FruitPicking::letGo() {
    arrow_->hide();
    return *std::exchange(held_, std::nullopt);
}

void FruitPicking::dropIntoBasket() {
    letGo();
    inHand_->setPosition(kParked);
    // The count rises before gathered runs, so basketFull is already true there for the sixth
    // fruit, while it is still falling.
    Sprite* fruit = heap_[inBasket_++];
    fruit->show();
    fruit->run(together(moveBy(0.5s, kFall), rotateBy(0.5s, 360)), call([this] {
                   frame_.sparkle(basket_->position());
                   basket_->run(squash());
               }));
    gathered();
}

}  // namespace farm
