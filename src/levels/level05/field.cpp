/*
 * Places the grass, its hidden rolls, the fence and both sets of plants in the game layer, and
 * keeps pointers to the sprites that the tools change later.
 */
#include "levels/level05/field.h"

namespace farm::level05 {
namespace {

// With the anchor at the foot, a plant that Watering scales up from 0 grows out of the ground.
constexpr Point kByTheFoot{0.5, 0};
// Two rows of three: plant / 3 gives z 0 for plants 0 to 2, and z 1 for plants 3 to 5.
constexpr std::array<Point, 6> kPlants{{{371, 231}, {496, 206}, {611, 183}, {316, 194}, {417, 168}, {520, 137}}};
constexpr std::array<Point, 3> kTomatoPlants{{{353, 233}, {467, 208}, {572, 186}}};

// The tomatoes are children of the plant, so they scale and sway with it.
Sprite* addTomatoPlant(Layer* game, Point foot) {
    auto* plant = game->add<Sprite>("V5_Tometo_Tree.png", foot, {.anchor = kByTheFoot});
    for (const Point stalk : {Point{44, 127}, Point{69, 90}})
        plant->add<Sprite>("V5_TreeInTometo.png", stalk, {.anchor = {{0.5, 1}}});
    plant->run(forever(wobble(-5, 3s)));
    return plant;
}

}  // namespace

Field::Field(Layer* game)
    : grass{game->add<Sprite>("V5_Grass.png", {595, 388}), game->add<Sprite>("V5_Grass.png", {734, 359})},
      rolls{game->add<Sprite>("V5_GrassRoll_1_2.png", {581, 429}, {.z = 1, .hidden = true}),
            game->add<Sprite>("V5_GrassRoll_2_2.png", {720, 410}, {.z = 1, .hidden = true})},
      rollShadow(game->add<Sprite>("V5_GrassRoll_Shadow.png", {675, 351}, {.hidden = true})) {
    game->add<Sprite>("V5_Fence_1.png", {469, 247});
    game->add<Sprite>("V5_Fence_2.png", {651, 169}, {.z = 2});
    game->add<Sprite>("V5_Hence_PlantDust.png", {446, 205});
    // The second row stands in front of the tomatoes.
    for (int plant = 0; plant < 6; ++plant)
        plants[plant] = game->add<Sprite>("V5_Hence_Plant.png", kPlants[plant], {.z = plant / 3, .anchor = kByTheFoot});
    for (int plant = 0; plant < 3; ++plant) tomatoPlants[plant] = addTomatoPlant(game, kTomatoPlants[plant]);
}

}  // namespace farm::level05
