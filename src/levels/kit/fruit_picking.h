#pragma once

#include <array>

#include "levels/kit/level_frame.h"

namespace farm {

/// The child carries six fruits, one at a time, from the trees into a basket.
class FruitPicking : public Activity {
public:
    static constexpr int kFruits = 6;
    using Fruits = std::array<Sprite*, kFruits>;

    struct Look {
        std::string_view basket;  // with "%d": 1 for all of it, 2 for its front
        std::string_view pickedFruit;
        Point basketAt;
        Point arrowAt;
        std::array<Point, kFruits> heap;  // in the basket, in the order in which it fills
    };

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    /// Adds the basket, the fruit in hand and the hint. The fruits on the trees are inert until `offerFruits`.
    FruitPicking(LevelFrame& frame, const Look& look, const Fruits& onTrees, Sprite* arrow);

    /// The fruits become ready, and a hand shows the way to the basket until the first is picked.
    void offerFruits(Point hintFrom);
    bool basketFull() const { return inBasket_ == kFruits; }
    /// How a fruit that was let go settles on its branch again.
    static Action dangle() { return squash(0.15s, {0.95, 1.1}); }

    /// A fruit has begun to fall into the basket.
    virtual void gathered() = 0;
    /// The fruit of this index is back on its tree.
    virtual void hangsAgain(int /*fruit*/) {}

    LevelFrame& frame_;
    Sprite* const basket_;

private:
    /// Takes the fruit from the finger, and returns its index.
    int letGo();
    void dropIntoBasket();

    Fruits onTrees_;
    Fruits heap_{};
    Sprite* inHand_;
    Sprite* hintHand_;
    Sprite* arrow_;
    Point arrowAt_;
    Point pickedAt_;
    std::optional<int> held_;
    int inBasket_ = 0;
};

}  // namespace farm
