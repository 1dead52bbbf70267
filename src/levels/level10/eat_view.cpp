/*
 * Sets up the horse with its two steps, and starts the feeding after a second.
 */
#include "levels/level10/eat_view.h"

#include "shared/countryside.h"

namespace farm {

void EatView10::init() {
    frame_.announce("EatView");
    Layer* game = frame_.game();

    addSky(game, kSkyOverOneScreen);
    frame_.addBackground("V10_BG.png");
    addParticles(game, "V4BGParticle.plist", {1000, 320});
    horse_.emplace(frame_);
    // The watering is made one line later; the callback looks it up only when the feeding is over.
    feeding_.emplace(frame_, *horse_, [this] { watering_->start(); });
    watering_.emplace(frame_, *horse_);
    frame_.addHitPoint(game);
    frame_.addSparkle(game);
    frame_.addConfetti();
    frame_.addBottomStrip();

    frame_.setActivities({&*feeding_, &*watering_});
    after(1s, [this] { ViewStart(); });
}

}  // namespace farm
