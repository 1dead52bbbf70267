#pragma once

#include "levels/level10/hungry_horse.h"

namespace farm::level10 {

/// The horse thinks of a fruit, and the child brings it from one of five bags; three times.
class Feeding final : public Activity {
public:
    Feeding(LevelFrame& frame, HungryHorse& horse, std::function<void()> done);

    void start();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    static constexpr int kFruits = 5;

    void ThinkingItemChange();
    void eat();
    void swallow();
    void sendFruitBack(Time hold, std::string_view effect);
    void setBagsOpacity(int opacity);

    LevelFrame& frame_;
    HungryHorse& horse_;
    std::function<void()> done_;
    Sprite* bubble_;
    Sprite* thought_;
    std::array<Sprite*, kFruits> bagFruits_{};
    Sprite* inHand_;
    std::array<int, kFruits> order_;  // the first three are wanted, one after the other
    int eaten_ = 0;
    std::optional<int> held_;
    Point takenAt_;
};

}  // namespace farm::level10
