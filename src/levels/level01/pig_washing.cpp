/*
 * Moves the soap and the water pipe through the pigs' bubbles, with a bubble's opacity as the
 * record of its progress. `work` looks in each group for an unfinished bubble under the tool; the
 * soap makes it more opaque bit by bit, the pipe shrinks it away. Both then pass it to
 * `finishBubble`, which sparkles when the group is complete. When every bubble is counted, the
 * subclass has its say in `allFinished`, and the tool retires in favour of the next.
 */
#include "levels/level01/pig_washing.h"

#include <algorithm>

namespace farm::level01 {
namespace {

// A bubble's opacity is its state; below these it is still being rubbed up.
constexpr int kSoaped = Ready;
constexpr int kRinsed = Inert;
// Two pigs with 4 face and 7 body bubbles each: 2 * (4 + 7) = 22. It must change with the bubble
// places in pigs.cpp, or the step ends too soon or never.
constexpr int kBubbles = 22;

constexpr Point kPipeFromFinger{550, -430};
constexpr Point kSprayFromFinger{-120, 120};

constexpr Tool::Look kSoap{
    .icon = "V1_PnlTool_Soap.png", .inHand = "V1_UseTool_Soap.png", .home = {113, 343}, .lowestY = 47};
constexpr Tool::Look kWaterPipe{.icon = "V1_PnlTool_WaterPipe.png",
                                .inHand = "V1_UseTool_WaterPipe.png",
                                .home = {119, 163},
                                .lowestY = 20,
                                .handOffset = kPipeFromFinger};

}  // namespace

PigWashing::PigWashing(ToolPanel& panel, const Look& look, Camera& camera, Pigs& pigs)
    : ZoomingTool(panel, look, camera, {-800, 300}),
      groups_{{{pigs[1].faceBubbles(), pigs[1].body(), {-129, 130}},
               {pigs[1].bodyBubbles(), pigs[1].body(), {-8, 82}},
               {pigs[2].faceBubbles(), pigs[2].body(), {-111, 97}},
               {pigs[2].bodyBubbles(), pigs[2].body(), {4, 70}}}} {}

void PigWashing::zoomedIn() {
    // Ends a loop that is still running before its id is overwritten, since nothing could stop it
    // by id afterwards.
    audio().stopEffect(ambienceId_);
    ambienceId_ = audio().loopEffect("PigAmbiance.mp3");
}

void PigWashing::zoomedOut() { audio().stopEffect(ambienceId_); }

Sprite* PigWashing::unfinishedAt(const BubbleGroup& group, Point point, int finished) const {
    const auto found = std::ranges::find_if(
        group.bubbles, [&](const Sprite* bubble) { return bubble->opacity() != finished && isOn(bubble, point); });
    return found == group.bubbles.end() ? nullptr : *found;
}

void PigWashing::finishBubble(const BubbleGroup& group, Sprite* bubble, int finished) {
    bubble->setOpacity(finished);
    ++stepCounter_;
    // The bubble just set is part of the count, so the sparkle comes with the group's last bubble.
    if (std::ranges::count(group.bubbles, finished, &Sprite::opacity) < std::ssize(group.bubbles)) return;
    frame_.sparkle(*group.pig, group.sparkle);
    SoapToolcheckComp();
}

void PigWashing::SoapToolcheckComp() {
    if (stepCounter_ < kBubbles) return;
    allFinished();
    retire(call([this] { panel_.nextTool(); }));
}

Soap::Soap(ToolPanel& panel, Camera& camera, Pigs& pigs) : PigWashing(panel, kSoap, camera, pigs), pigs_(pigs) {
    addParticles(inHand_, "SoapBubblePart.plist", inHand_->middle(), -1);
}

void Soap::work(Point finger) {
    for (const BubbleGroup& group : groups()) {
        Sprite* bubble = unfinishedAt(group, finger, kSoaped);
        if (!bubble) continue;
        frame_.playAtMostEvery(1.28s, "soap rub.mp3");
        bubble->setOpacity(bubble->opacity() + 10);
        // From 0, the 25th rub reaches 250; `finishBubble` then sets the exact value that
        // `unfinishedAt` compares with.
        if (bubble->opacity() >= 250) finishBubble(group, bubble, kSoaped);
    }
}

void Soap::allFinished() {
    pigs_[1].loseDirt();
    pigs_[2].loseDirt();
}

WaterPipe::WaterPipe(ToolPanel& panel, Camera& camera, Pigs& pigs) : PigWashing(panel, kWaterPipe, camera, pigs) {
    addParticles(inHand_, "NadiWaterPart.plist", {27, 920}, -1);
}

void WaterPipe::pickUp(Point finger) {
    PigWashing::pickUp(finger + kPipeFromFinger);
    audio().loopEffect("11shower_spa.mp3");
}

void WaterPipe::work(Point finger) {
    Node* throttle = frame_.hitPoint();
    for (const BubbleGroup& group : groups()) {
        Sprite* bubble = unfinishedAt(group, finger + kSprayFromFinger, kRinsed);
        // The delay on the hit point serves as a clock. It also holds for the groups still to come
        // in this loop, so one call rinses one bubble at most.
        if (!bubble || throttle->busy()) continue;
        throttle->run(delay(0.5s));
        // Ends the endless pulse, which would otherwise go on scaling the bubble against the
        // shrinking.
        bubble->stopActions();
        bubble->run(together(rotateBy(0.5s, 360), scaleTo(0.5s, 0)));
        // The bubble counts as rinsed at once, while it is still shrinking, so the next call
        // passes over it.
        finishBubble(group, bubble, kRinsed);
    }
}

void WaterPipe::release() {
    // The shower's id is not kept, so it is silenced along with everything else.
    audio().stopAllEffects();
    PigWashing::release();
}

}  // namespace farm::level01
