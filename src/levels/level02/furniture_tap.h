#pragma once

#include "levels/kit/hints.h"

namespace farm::level02 {

/// A piece of furniture that a hand invites the child to tap, once.
class FurnitureTap final : public Activity {
public:
    FurnitureTap(Layer* level, Sprite* furniture, std::function<void()> tapped)
        : furniture_(furniture), hand_(addTapHint(level)), tapped_(std::move(tapped)) {}

    void offer(Point handAt) {
        hand_->setPosition(handAt);
        hand_->show();
        furniture_->setOpacity(Ready);
    }

    void touchBegan(const Touch& touch) override {
        if (!takes(furniture_, touch)) return;
        tapSound();
        hand_->hide();
        furniture_->setOpacity(Inert);
        tapped_();
    }

private:
    Sprite* furniture_;
    Sprite* hand_;
    std::function<void()> tapped_;
};

}  // namespace farm::level02
