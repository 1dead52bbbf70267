/*
 * Lays out the field once and keeps pointers to its sprites, so that the steps can bring them out,
 * move them or clear them away. Much of it starts unseen: the furrows and seeds have opacity 0,
 * the plants have scale 0, and the scarecrow's outlines are hidden. The steps pick sprites by
 * their index in these lists, so the order of the position tables matters as much as the
 * positions.
 */
#include "levels/level07/field.h"

#include "levels/kit/broom.h"
#include "levels/kit/hints.h"
#include "levels/kit/scatter.h"

namespace farm::level07 {
namespace {

// The middle of the bottom edge. A plant scaled up from 0 therefore rises from its spot on the
// ground, and Watering::area() counts on this anchor.
constexpr Point kFoot{0.5, 0};

// Three lists are made from this one table, so an index means the same furrow in furrowsBegun,
// furrowsDug and seeds.
constexpr std::array<Point, 7> kFurrows{
    {{275, 332}, {517, 325}, {740, 326}, {959, 327}, {370, 182}, {635, 178}, {884, 178}}};
// The last place is the big melon's, as bigMelon() returns the last plant. A new plant has to go
// in before it.
constexpr std::array<Point, 12> kPlants{{{261, 271},
                                         {486, 346},
                                         {433, 333},
                                         {680, 308},
                                         {612, 252},
                                         {909, 296},
                                         {1004, 249},
                                         {807, 117},
                                         {942, 93},
                                         {618, 185},
                                         {403, 137},
                                         {500, 97}}};
// LeafCutting drops these in runs of 2, 2 and 3, so leaves of one clump must stay next to each
// other.
constexpr std::array<Point, 7> kBackLeaves{
    {{730, 207}, {670, 231}, {386, 317}, {511, 323}, {812, 309}, {866, 346}, {936, 384}}};
constexpr std::array<Point, 7> kDirtyMelons{
    {{422, 393}, {259, 295}, {700, 355}, {619, 337}, {1025, 352}, {923, 215}, {495, 190}}};
// These go in pairs: leaves 0 and 1 belong to the first clump, 2 and 3 to the second, 4 and 5 to
// the third.
constexpr std::array<Point, 6> kFrontLeaves{{{392, 175}, {535, 270}, {843, 338}, {1116, 421}, {961, 289}, {1116, 244}}};
constexpr std::array<DirtPile, 18> kDirtPiles{{
    {1, {310, 51}},
    {1, {461, 62}},
    {1, {661, 44}},
    {1, {739, 89}},
    {1, {700, 147}},
    {1, {1018, 58}},
    {2, {655, 102}},
    {2, {567, 47}},
    {2, {357, 92}},
    {2, {916, 40}},
    {3, {776, 43}},
    {3, {774, 137}},
    {3, {637, 144}},
    {3, {940, 79}},
    {3, {518, 77}},
    {4, {402, 46}},
    {4, {701, 74}},
    {4, {858, 85}},
}};

void addSideLeaves(Node* game) {
    game->add<Sprite>("V7WaterM_L_Leaf_Shadow.png", {87, 65});
    game->add<Sprite>("V7WaterM_R_LeafShadow.png", {1039, 71});
    game->add<Sprite>("V7WaterM_L_Leaf.png", {114, 387}, {.z = 2})->run(forever(swing(-5, 6s)));
    game->add<Sprite>("V7WaterM_R_Leaf.png", {1042, 239}, {.z = 2})->run(forever(swing(5, 8s)));
}

/// A part of the scarecrow, which is a pulsing grey shape until it has been put up.
Sprite* addOutline(Node* game, std::string_view picture, Point at, Point anchor = {0.5, 0.5}) {
    auto* outline = game->add<Sprite>(picture, at, {.anchor = anchor, .hidden = true});
    // The blinking starts here, while the outline is still hidden, and runs until
    // ScarecrowPart::work() stops it.
    outline->run(blinkGrey(100, 150));
    return outline;
}

}  // namespace

Field::Field(Node* game) {
    furrowsBegun = scatter(game, "V7WaterM_Grass_Line_1.png", kFurrows, {.opacity = 0});
    furrowsDug = scatter(game, "V7WaterM_Grass_Line_2.png", kFurrows, {.opacity = 0});
    seeds = scatter(game, "V7WaterM_Seed.png", kFurrows, {.opacity = 0});

    plants = scatter(game, "V7WaterM_GreenWaterMeln_%d.png", kPlants, {.anchor = kFoot, .scale = 0});
    // The shadow and the face are children of the melon, so they grow and travel with it.
    bigMelonShadow = bigMelon()->add<Sprite>("V7WaterM_GreenWaterMeln_Shadow.png", {121, 145}, {.z = -1, .opacity = 0});
    carvedFace = bigMelon()->add<Sprite>("V7_Pop1_UseFaceShap_1.png", bigMelon()->middle() - Point{0, 30},
                                         {.scale = 0.8, .hidden = true});
    melonGrass = game->add<Sprite>("V7WaterM_GreenWaterMeln_Grass.png", {498, 109});

    backLeaves = scatter(game, "V7WaterM_BackLeaf_%d.png", kBackLeaves, {.opacity = Inert});
    dirtyMelons = scatter(game, "V7WaterM_DirtWaterMeln_%d.png", kDirtyMelons, {.opacity = Inert});
    frontLeaves = scatter(game, "V7WaterM_FrontLeaf_%d.png", kFrontLeaves, {.opacity = Inert});
    dirtPiles = addDirtPiles(game, kDirtPiles);
    addSideLeaves(game);

    // The back of the shirt is added first and the front last, so that the pole, the stick and the
    // straw come between them.
    shirtBack = addOutline(game, "V7WaterM_Stick_Dress_1.png", {797, 239});
    pole = addOutline(game, "V7WaterM_Stick_1.png", {800, 26}, kFoot);
    crossStick = addOutline(game, "V7WaterM_Stick_2.png", {794, 281});
    straw = addOutline(game, "V7WaterM_Stick_Grass.png", {813, 193});
    shirtFront = addOutline(game, "V7WaterM_Stick_Dress_2.png", {800, 239});

    // PlantingTool looks arrows up by spot number, so there must be at least as many as the
    // longest list of spots, the twelve plants. It also moves them when a tool is picked up.
    for (const Point at : kPlants) spotArrows.push_back(addSmallArrow(game, at));
}

}  // namespace farm::level07
