/*
 * Two tools that work on the same heap of sand: the first grows it from nothing to full size, the
 * second fades it out together with the worn clay. The heap must therefore have been poured before
 * the soaking has something to show. The first runs by itself on arrival, the second advances with
 * the moves of the finger.
 */
#include "levels/level09/clay_mixing.h"

#include "levels/kit/garden_tools.h"

namespace farm::level09 {
namespace {

constexpr Point kOverClay{440, 142};

}  // namespace

SandPouring::SandPouring(ToolPanel& panel, const Stall& stall)
    : StoredTool(panel, {"V9_PnlTool_Sand.png", "V9_UseTool_SandTool_2.png", {113, 351}, 76}, "V9_PnlTool_Sand_2.png",
                 kOverClay),
      heap_(stall.sandHeap),
      fallingSand_(addStoppedParticles(inHand_, "SandParticle.plist", {39, 45}, 30)) {}

void SandPouring::release() {
    audio().stopAllEffects();
    StoredTool::release();
}

void SandPouring::arrive() {
    spend();
    inHand_->setPosition({450, 240});
    audio().loopEffect("pouring_salt.mp3");
    // One rocking takes a second, 30 degrees over and 30 back. It has no end of its own, so
    // endPouring has to stop it and set the rotation to 0.
    inHand_->run(forever(backOut(rotateBy(0.5s, -30)), backIn(rotateBy(0.5s, 30))));
    fallingSand_->restart();
    heap_->run(scaleTo(3s, 1), call([this] { endPouring(); }));
}

void SandPouring::endPouring() {
    fallingSand_->stop();
    audio().stopAllEffects();
    frame_.celebrate(heap_->position());
    inHand_->stopActions();
    inHand_->setRotation(0);
    finish();
    refillIconOnArrival();
}

Soaking::Soaking(ToolPanel& panel, const Stall& stall, std::function<void()> done)
    : ArrowTool(panel, wateringCanAt({124, 149}, {-100, -100}), addSmallArrow(panel.frame().game(), kOverClay),
                kOverClay),
      stall_(stall),
      done_(std::move(done)) {
    inHand_->setScale({-1, 1});
    addWaterFlow(inHand_);
}

void Soaking::pickUp(Point finger) {
    ArrowTool::pickUp(finger);
    audio().loopEffect("add_water.mp3");
}

void Soaking::work(Point /*finger*/) {
    if (!frame_.hitPoint()->meets(stall_.sandHeap)) return;
    arrow_->hide();
    // Heap and clay lose 2 at every move on the heap, but only the heap is tested. Starting from
    // 255, it takes 123 moves to come down to 9 and pass the limit.
    for (Sprite* wet : {stall_.sandHeap, stall_.clay}) wet->setOpacity(wet->opacity() - 2);
    if (stall_.sandHeap->opacity() > 10) return;

    letGo();
    audio().stopAllEffects();
    frame_.celebrate(stall_.sandHeap->position());
    inHand_->run(moveTo(0.5s, home()), call([this] { spend(); }), call(done_), putAway());
}

void Soaking::release() {
    audio().stopAllEffects();
    ArrowTool::release();
}

}  // namespace farm::level09
