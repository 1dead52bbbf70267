/*
 * Builds the close-up of the wall and runs its two phases, bricks and then plaster. Each brick is
 * screwed in by fit(), the last one starts plastering_, and that calls finish() to close the
 * popup.
 */
#include "levels/level03/wall_mending.h"

namespace farm::level03 {
namespace {

constexpr std::array<Point, Wall::kBricks> kGaps{{{518, 383}, {463, 264}, {570, 308}, {669, 352}}};
constexpr std::array<Point, Wall::kBricks> kThumbs{{{332, 111}, {775, 113}, {470, 109}, {602, 111}}};

}  // namespace

// addWall() runs while plastering_ is being initialised. It may use layer_ and parts_ because the
// base class is complete by then.
WallMending::WallMending(LevelFrame& frame, std::function<void()> done)
    : RepairPopup(frame, {"V3_WallCrack.png", {2078, 206}, {993, 471}, 0.7}, std::move(done)),
      plastering_(frame, layer_, addWall(), [this] { finish(); }) {
    include(plastering_);
}

Wall WallMending::addWall() {
    Wall wall;
    wall.wallBackPart = add("V3_PopWall_BackPart.png", {570, 325});
    wall.wallCrackPicture = add("V3_PopWall_Crack.png", {570, 348});
    wall.panel = addPanel();
    for (int i = 0; i < Wall::kBricks; ++i)
        wall.wallBricks[i] = add(numbered("V3_PopWall_UseBrick_%d.png", i + 1), kGaps[i], {.hidden = true});
    wall.cementCoat = add("V3_PopWall_Cement_1.png", {571, 347}, {.opacity = 0});
    wall.secondCoat = add("V3_PopWall_Cement_2.png", {571, 347}, {.hidden = true});
    // Index i ties a thumb to its gap: the thumb at 332, 111 belongs to the hidden brick at 518,
    // 383.
    for (int i = 0; i < Wall::kBricks; ++i)
        parts_.addPiece(numbered("V3_PopWall_ThumbBrick_%d.png", i + 1), kThumbs[i], wall.wallBricks[i]);
    parts_.addGhost("V3_PopWall_UseBrick_1.png", kThumbs.front());
    wall.box = addBox();
    return wall;
}

void WallMending::fit(int /*part*/, Sprite* target) {
    parts_.screwIn(target, [this, target] {
        if (countPart(target)) plastering_.start();
    });
}

void WallMending::finish() {
    // The crack is hidden before closing, so it is gone when the celebration starts.
    damage_->hide();
    close(celebrateAt({999, 513}));
}

}  // namespace farm::level03
