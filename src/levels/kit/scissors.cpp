/*
 * Cuts clumps of leaves one at a time. Touching an uncut clump's arrow takes the scissors from the
 * finger, and a timed chain follows: snip() for two seconds, endCut() to mark the clump, and
 * arriveHome() to ready the icon again or finish.
 */
#include "levels/kit/scissors.h"

#include <algorithm>

#include "levels/kit/hints.h"

namespace farm {

Scissors::Scissors(ToolPanel& panel, Point home, std::span<const Point> clumps)
    : Tool(panel, {"V3_Pnl_Tool_6.png", "V3_Use_Tool_6.png", home, 100}),
      clippings_(addStoppedParticles(inHand_, "LeafScizerParticle.plist", {50, 109}, 30)) {
    for (const Point at : clumps) clumps_.push_back({addSmallArrow(frame_.game(), at)});
}

void Scissors::moveOnTo(std::span<const Point> clumps) {
    // Runs over the old count, so the new span must hold at least as many places.
    for (size_t clump = 0; clump < clumps_.size(); ++clump) {
        clumps_[clump].arrow->setPosition(clumps[clump]);
        clumps_[clump].cut = false;
    }
}

void Scissors::pickUp(Point finger) {
    Tool::pickUp(finger);
    for (const Clump& clump : clumps_) clump.arrow->setVisible(!clump.cut);
}

void Scissors::work(Point /*finger*/) {
    for (size_t clump = 0; clump < clumps_.size(); ++clump)
        if (!clumps_[clump].cut && inHand_->meets(clumps_[clump].arrow)) return snip(clump);
}

void Scissors::snip(size_t clump) {
    hideArrows();
    letGo();
    // Keeps the scissors from being picked up again during the cut; arriveHome() undoes it.
    icon_->setOpacity(Inert);
    inHand_->setPosition(clumps_[clump].arrow->position() - Point{0, 70});
    inHand_->run(loopFrames({"V3_Use_Tool_6.png", "V3_Use_Tool_6_1.png"}, 0.2s));
    inHand_->run(forever(swing(-10, 0.5s)));
    inHand_->run(forever(jumpBy(0.3s, {}, 10)));
    audio().loopEffect("GrassCut.mp3");
    clippings_->restart();
    frame_.hold(2s, [this, clump] { endCut(clump); });
}

void Scissors::endCut(size_t clump) {
    // Ends the looping cutting sound, and must precede the praise, which it would silence too.
    audio().stopAllEffects();
    clippings_->stop();
    inHand_->stopActions();
    // The endless swing may have been stopped at a slant.
    inHand_->setRotation(0);
    clumps_[clump].cut = true;
    cutThrough(clump);
    frame_.praise();
    inHand_->run(moveTo(0.5s, home()), call([this] { arriveHome(); }), putAway());
}

void Scissors::arriveHome() {
    if (std::ranges::all_of(clumps_, &Clump::cut)) {
        // Spent before allCut(), which may give the level its next step.
        spend();
        return allCut();
    }
    icon_->setOpacity(Ready);
    icon_->show();
}

void Scissors::release() {
    hideArrows();
    inHand_->hide();
    icon_->show();
    Tool::release();
}

void Scissors::hideArrows() {
    for (const Clump& clump : clumps_) clump.arrow->hide();
}

}  // namespace farm
