#pragma once

#include "levels/kit/hints.h"

namespace farm {

/// A hand taps on a thing until the child has done so too.
class TapInvitation final : public Activity {
public:
    /// The hand becomes a sibling of `thing`.
    TapInvitation(const Node* thing, Point handAt, std::function<void()> tapped)
        : thing_(thing), hand_(addTapHint(thing->parent(), handAt)), tapped_(std::move(tapped)) {
        hand_->setGlobalZ(3);
    }

    void offer() { hand_->show(); }

    void touchBegan(const Touch& touch) override {
        if (!hand_->visible() || !thing_->contains(touch)) return;
        tapSound();
        hand_->hide();
        tapped_();
    }

private:
    const Node* thing_;
    Sprite* hand_;
    std::function<void()> tapped_;
};

}  // namespace farm
