/*
 * Runs the popup in which five pickets are dragged from their thumbnails into the fence. The
 * constructor lays out hidden targets and pairs each with a thumbnail; fit() shows the target,
 * hides the crack there and counts the part. Once countPart() returns true, both halves of the
 * fence on the farm get their mended pictures, and the popup fades and slides away.
 */
#include "levels/level03/fence_mending.h"

namespace farm::level03 {
namespace {

constexpr int kPickets = 5;
constexpr std::array<Point, 4> kCracks{{{486, 335}, {592, 343}, {765, 328}, {369, 323}}};
constexpr std::array<Point, kPickets> kGaps{{{484, 333}, {597, 344}, {779, 345}, {325, 335}, {713, 336}}};
constexpr std::array<Point, kPickets> kThumbs{{{842, 114}, {573, 100}, {293, 105}, {413, 113}, {689, 112}}};
// Index i means the same picket in all three arrays: picket 4 starts at (689, 112) with thumbnail
// picture 4, as picket 3 does, and belongs at (713, 336).
constexpr std::array<int, kPickets> kThumbKinds{1, 2, 3, 4, 4};

}  // namespace

FenceMending::FenceMending(LevelFrame& frame, std::function<void()> done)
    : RepairPopup(frame, {"V3_French_Broken_1.png", {599, -92}, {505, 328}, 1}, std::move(done)),
      rightPart_(frame.game()->add<Sprite>("V3_French_Broken_2.png", {1999, -92})) {
    add("V3_Fence_Popup.png", {570, 325});
    addPanel();
    for (int i = 0; i < std::ssize(kCracks); ++i)
        fenceCracks_[i] = add(numbered("V3_Fence_Crack_%d.png", i + 1), kCracks[i]);
    std::array<Sprite*, kPickets> fenceTargets{};
    for (int i = 0; i < kPickets; ++i) fenceTargets[i] = add("V3_FenceMove.png", kGaps[i], {.hidden = true});
    for (int i = 0; i < kPickets; ++i)
        parts_.addPiece(numbered("V3_Fence_ThumbFence_%d.png", kThumbKinds[i]), kThumbs[i], fenceTargets[i]);
    addBox();
}

void FenceMending::fit(int part, Sprite* target) {
    target->show();
    target->run(squash());
    // Parts 0 to 3 have a crack to hide; part 4 would index past the end.
    if (part < std::ssize(fenceCracks_)) fenceCracks_[part]->hide();
    if (!countPart(target)) return;

    damage_->setPicture("V3_French_Fix_1.png");
    rightPart_->setPicture("V3_French_Fix_2.png");
    // Not the usual `close`: the field answers again as soon as this popup has gone.
    frame_.hold(1s);
    veil_->run(delay(0.5s), fadeTo(0.6s, 0), sound("pop up Window close.mp3"), call([this] {
                   slideAway(celebrateAt({522, 346}));
               }));
}

}  // namespace farm::level03
