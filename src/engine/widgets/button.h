#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A sprite that swallows the touches that begin on it, even while it is transparent.
class Button : public Sprite {
public:
    using Sprite::Sprite;

    /// A release away from the button is reported as cancelled.
    using Handler = std::function<void(Button& sender, TouchPhase phase)>;
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    bool onTouchesBegan(const Touch& touch) override {
        if (!isUnder(touch)) return false;
        tell(TouchPhase::Began);
        return true;
    }
    void onTouchesMoved(const Touch&) override { tell(TouchPhase::Moved); }
    void onTouchesEnded(const Touch& touch) override {
        tell(isUnder(touch) ? TouchPhase::Ended : TouchPhase::Cancelled);
    }
    void onTouchesCancelled(const Touch&) override { tell(TouchPhase::Cancelled); }
    bool swallowsTouches() const override { return true; }

private:
    bool isUnder(const Touch& touch) const { return showing() && Rect{{}, size()}.contains(toLocal(touch)); }
    void tell(TouchPhase phase) {
        if (handler_) handler_(*this, phase);
    }

    Handler handler_;
};

}  // namespace engine
