#pragma once

#include "levels/kit/activity.h"

namespace farm {

/// Germs or spiders that crawl about in a popup until the child has tapped them all. They are drawn head up.
class Wanderers {
public:
    /// `speed` is in units a second; every trip is cut down to whole seconds.
    Wanderers(const Rect& area, float speed) : area_(area), speed_(speed) {}

    void add(Sprite* wanderer) { free_.push_back(wanderer); }
    void GermsMove();

    /// The one under the finger, if any. It squeaks, stops all that it does and is out of the game.
    Sprite* catchAt(const Touch& touch);
    bool allCaught() const { return free_.empty(); }

private:
    void setOut(Sprite* wanderer);

    Rect area_;
    float speed_;
    std::vector<Sprite*> free_;
};

}  // namespace farm
