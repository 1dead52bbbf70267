#pragma once

#include "levels/level01/idle_horse.h"

namespace farm::level01 {

/// A tap on the horse in the yard pushes the stable over the level. The horse comes back shod and in its new blanket.
class StableVisit final : public Activity {
public:
    StableVisit(LevelFrame& frame, IdleHorse& horse, std::function<void()> done);

    void start();
    void touchBegan(const Touch& touch) override;

private:
    bool isOnHorse(const Touch& touch) const;
    void enterStable();
    void comeBack();

    LevelFrame& frame_;
    IdleHorse& horse_;
    std::function<void()> done_;
    Sprite* hintHand_;
};

}  // namespace farm::level01
