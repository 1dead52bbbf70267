/*
 * Puts the scenery of the stall into the game layer and keeps pointers to the sprites that later
 * steps change. The order of adding gives the depth, so moving a line can put one thing in front
 * of another. What a later step is to bring into play starts out Inert, hidden or at scale 0.
 */
#include "levels/level09/stall.h"

#include "levels/kit/broom.h"
#include "levels/kit/scatter.h"

namespace farm::level09 {
namespace {

constexpr Point kStallPlace{917, 319};
constexpr std::array<Point, 8> kStallMangoes{
    {{860, 249}, {892, 246}, {872, 282}, {900, 283}, {928, 280}, {854, 265}, {879, 265}, {831, 245}}};
// As many gaps as there are fallen mangoes: MangoGathering ends only when each slot is filled, and
// each mango fills one.
constexpr std::array<Point, 3> kSlots{{{909, 266}, {864, 245}, {898, 246}}};
// Two clumps of two leaves, side by side in the list. LeafTrimming takes them in pairs, so the
// order matters.
constexpr std::array<Point, 4> kLeaves{{{288, 453}, {338, 418}, {495, 438}, {551, 427}}};
constexpr std::array<Point, 2> kDirtSpots{{{385, 200}, {858, 182}}};
constexpr std::array<DirtPile, 10> kDirtPiles{{{1, {584, 38}},
                                               {2, {600, 95}},
                                               {3, {656, 124}},
                                               {4, {705, 72}},
                                               {1, {781, 113}},
                                               {2, {823, 60}},
                                               {3, {903, 54}},
                                               {4, {871, 112}},
                                               {1, {1010, 53}},
                                               {2, {964, 90}}}};
constexpr std::array<Point, 6> kLitter{{{278, 90}, {634, 195}, {575, 133}, {722, 126}, {771, 77}, {635, 37}}};
constexpr std::array<Point, 3> kFallenMangoes{{{578, 76}, {732, 36}, {669, 156}}};

}  // namespace

Stall::Stall(Node* game) {
    clothCrack = game->add<Sprite>("V9_Stall_Cloth_Crack.png", {423, 469});
    addParticles(game, "V4BGParticle.plist", {1000, 320});
    game->add<Sprite>("V9_Stall.png", kStallPlace);
    fruitBoard = game->add<Sprite>("V9_FruitBoard_1.png", {883, 445}, {.opacity = Inert});
    // The heap goes in between the stall and its front, which then overlaps it. The slots use the
    // same picture, so a filled gap looks like the rest.
    scatter(game, "V9_MengoOnStall.png", kStallMangoes);
    slots = scatter(game, "V9_MengoOnStall.png", kSlots, {.hidden = true});
    game->add<Sprite>("V9_StallFront.png", kStallPlace);

    leaves = scatter(game, "V9_CutLeaf_%d.png", kLeaves);
    clay = game->add<Sprite>("V9_Clay_Wrought.png", {433, 83});
    // Anchored at the middle of its foot, the heap rises from y 41 when SandPouring scales it to
    // 1.
    sandHeap = game->add<Sprite>("V9_SandInClay.png", {436, 41}, {.anchor = {{0.5, 0}}, .scale = 0});
    dirtSpots = scatter(game, "V9_StoleDirt_%d.png", kDirtSpots);
    dirtPiles = addDirtPiles(game, kDirtPiles);
    // The size is read before the push, so the first three pieces get picture 1 and the last three
    // picture 2.
    for (const Point at : kLitter)
        litter.push_back(
            game->add<Sprite>(numbered("V9_DustbinItm_%d.png", litter.size() < 3 ? 1 : 2), at, {.opacity = Inert}));
    fallenMangoes = scatter(game, "V9_MengoInBottom.png", kFallenMangoes, {.opacity = Inert});
}

}  // namespace farm::level09
