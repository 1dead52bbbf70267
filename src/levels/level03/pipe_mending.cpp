/*
 * Runs the popup in which five parts are dragged onto the water pipe. A part is screwed in first;
 * the callback then stops its spray, if it has one, and counts it. When countPart() returns true
 * the popup closes, and leaving() takes the crack and the leak off the farm.
 */
#include "levels/level03/pipe_mending.h"

#include "levels/kit/hints.h"

namespace farm::level03 {
namespace {

constexpr int kParts = 5;
// Indices into the part arrays, counted from 0. Part 2 lands at (624, 456), by the upper spray at
// (623, 467), and part 3 at (319, 229), by the lower one at (335, 248). If the parts are
// reordered, these two must change with them.
constexpr int kUpperPatch = 2;
constexpr int kLowerPatch = 3;
constexpr std::array<Point, kParts> kTargets{{{686, 241}, {426, 280}, {624, 456}, {319, 229}, {614, 323}}};
constexpr std::array<Point, kParts> kThumbs{{{303, 134}, {448, 114}, {579, 110}, {706, 107}, {826, 119}}};

ParticleSystem* addSpray(Node* popup, Point at) {
    ParticleSystem* spray = addParticles(popup, "CrackWaterPartice.plist", at);
    spray->setGrouped(true);
    return spray;
}

}  // namespace

PipeMending::PipeMending(LevelFrame& frame, std::function<void()> done)
    : RepairPopup(frame, {"V3_Pipe_Crack.png", {2325, 316}, {1116, 526}, 0.6}, std::move(done)),
      leak_(frame.game()->add<Sprite>("V3_WaterAnim_1.png", {2309, 293})) {
    // Loops on the farm from construction on, until leaving() stops it.
    leak_->run(loopFrames(series("V3_WaterAnim_%d.png", 1, 4), 0.3s));
    // The crack may lie at the window's very edge, so the hand is mirrored about its fingertip and comes from the left.
    repairHint_->setFlippedX(true);
    repairHint_->setPosition(repairHint_->position() - Point{22, 0});

    add("V3_PipePopup.png", {578, 307});
    addPanel();
    std::array<Sprite*, kParts> pipeTargets{};
    for (int i = 0; i < kParts; ++i)
        pipeTargets[i] = add(numbered("V3_PipePopup_MoveItm_%d.png", i + 1), kTargets[i], {.hidden = true});
    parts_.addGhost("V3_PipePopup_MoveItm_1.png", {303, 154});
    addBox();
    for (int i = 0; i < kParts; ++i)
        parts_.addPiece(numbered("V3_PipePopup_ThumbItm_%d.png", i + 1), kThumbs[i], pipeTargets[i]);
    lowerSpray_ = addSpray(layer_, {335, 248});
    upperSpray_ = addSpray(layer_, {623, 467});
}

void PipeMending::fit(int part, Sprite* target) {
    parts_.screwIn(target, [this, part, target] {
        if (part == kUpperPatch) upperSpray_->stop();
        if (part == kLowerPatch) lowerSpray_->stop();
        audio().playEffect("NewEntrySFX.mp3");
        if (countPart(target)) close(celebrateAt({1115, 532}));
    });
}

void PipeMending::leaving() {
    damage_->hide();
    stopAndHide(leak_);
}

}  // namespace farm::level03
