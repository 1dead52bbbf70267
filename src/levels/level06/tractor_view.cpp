/*
 * Puts the level together: scenery first, then the steps, then the effects and the list of
 * activities that the frame is given. The steps are linked by callbacks and by the side panel,
 * which comes in after 1 s and starts the play.
 */
#include "levels/level06/tractor_view.h"

#include "shared/countryside.h"

namespace farm {

void TractorView6::init() {
    frame_.announce("TractorView");
    Layer* game = frame_.game();

    addSky(game, kSkyOverOneScreen);
    for (const Point at : {Point{247, 522}, Point{407, 503}, Point{1087, 551}}) addWindmill(game, at);
    frame_.addBackground("V6_BG.png");
    addParticles(game, "V4BGParticle.plist", {1000, 320});
    addSteps(workshop_.emplace(frame_));
    frame_.addHitPoint(game);
    frame_.addSparkle(game);
    frame_.addConfetti();
    frame_.addBottomStrip();

    // Needs addSteps() to have run: each entry dereferences an optional, which is undefined while
    // it is empty.
    frame_.setActivities(
        {&workshop_->panel, &*oilPumping_, &*ringFitting_, &*tyrePumping_, &*mirrorChanging_, &*spraying_});
    after(1s, [this] { ViewStart(); });
}

// In the order of play, which also gives the tools their numbers.
void TractorView6::addSteps(level06::Workshop& workshop) {
    soaping_.emplace(workshop);
    rinsing_.emplace(workshop);
    oilPumping_.emplace(workshop);
    // The callback names a step that is built one line later. That works because it reads
    // ringFitting_ when it is called, long after all steps exist.
    unscrewing_.emplace(workshop, [this] { ringFitting_->open(); });
    ringFitting_.emplace(workshop, rewards_);
    tyrePumping_.emplace(workshop);
    welding_.emplace(workshop, [this] { mirrorChanging_->start(); });
    mirrorChanging_.emplace(workshop, [this] { spraying_->open(); });
    spraying_.emplace(workshop, rewards_);
    // The popup is built first, as the argument, because the bottle keeps a reference to it.
    oilBringing_.emplace(workshop, oilPouring_.emplace(workshop));
}

}  // namespace farm
