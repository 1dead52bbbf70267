/*
 * Sets up level 8 in one pass: the pond first, because the steps add their sprites to it, then the
 * steps, the frame's extras and the touch handling. A second later the panel comes in.
 */
#include "levels/level08/fish_view.h"

namespace farm {

void FishView8::init() {
    frame_.announce("FishView");
    Orbenza::removeOrbenzaRewardListener();

    tools_.hands()->setZ(15);
    pond_.emplace(frame_);
    cutter_.emplace(tools_, *pond_);
    welder_.emplace(tools_, *pond_);
    pump_.emplace(tools_, *pond_);
    dustNet_.emplace(tools_, *pond_);
    plucker_.emplace(tools_, *pond_);
    folding_.emplace(tools_, *pond_, rewards_);
    paper_.emplace(tools_, *folding_);

    frame_.addHitPoint(frame_.game());
    frame_.hitPoint()->setScale(3.5);
    frame_.addSparkle(frame_.game());
    frame_.pinSparkleToScene();
    frame_.addConfetti();
    frame_.addBottomStrip();

    // The pump is listed beside the panel because its handle takes taps after the tool has been
    // put down.
    frame_.setActivities({&tools_, &*pump_});
    after(1s, [this] { ViewStart(); });
}

void FishView8::ViewStart() {
    tools_.SidePanelCome();
    audio().playEffect("Panel Entry.mp3");
}

}  // namespace farm
