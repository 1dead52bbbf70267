/*
 * Puts the field's sprites on the level layer, in the state in which the tools first find them,
 * and keeps pointers to them. A row index means the same strip of ground in the furrows, heaps,
 * seeds, plants and zones. A tool can therefore go from one array to another by row.
 */
#include "levels/level03/field.h"

#include "levels/kit/dustbin.h"

namespace farm::level03 {
namespace {

struct Stone {
    int kind;
    Point at;
};
// The kind picks the picture, so five stones share three pictures.
constexpr std::array<Stone, 5> kStones{
    {{1, {625, 80}}, {2, {666, 173}}, {2, {497, 121}}, {3, {373, 193}}, {3, {314, 93}}}};

using Places = std::array<Point, Field::kRows>;
constexpr Places kFurrows{{{338, 120}, {426, 123}, {532, 123}, {643, 123}}};
constexpr Places kHeaps{{{348, 128}, {445, 130}, {535, 133}, {633, 137}}};
constexpr Places kSeeds{{{347, 140}, {431, 145}, {522, 150}, {628, 156}}};
constexpr Places kPlants{{{349, 124}, {438, 131}, {527, 135}, {631, 143}}};
// The bottom middle of the picture, so that a plant scaled up from 0 grows out of the ground and
// its foot stays put.
constexpr Point kFoot{0.5, 0};

Field::PerRow<Sprite> addToRows(Layer* level, std::string_view picture, const Places& places, const Setup& setup) {
    Field::PerRow<Sprite> sprites{};
    for (int row = 0; row < Field::kRows; ++row)
        sprites[row] = level->add<Sprite>(picture, inScene(places[row]), setup);
    return sprites;
}

}  // namespace

Field::Field(Layer* level)
    : grass(level->add<Sprite>("V3_Grass_1.png", inScene(992, 247), {.scale = 0.5})),
      cutGrass(level->add<Sprite>("V3_Grass_2.png", inScene(979, 246), {.scale = 0.5, .opacity = 0})) {
    for (size_t i = 0; i < stones.size(); ++i)
        stones[i] =
            level->add<Sprite>(numbered("V3_Stone_%d.png", kStones[i].kind), inScene(kStones[i].at), {.scale = 0.6});
    for (int row = 0; row < kRows; ++row)
        furrowBars[row] = level->add(
            std::make_shared<ProgressBar>(numbered("V3_DhulLine_%d.png", row + 1), ProgressBar::Fill::Upward),
            inScene(kFurrows[row]), {.scale = 0.48});
    // Present but transparent: Manuring fades a heap to 255 and takes that value as the sign that
    // its row is done. Hoeing then lowers it by 10 a step.
    heaps = addToRows(level, "V3_Dhul.png", kHeaps, {.scale = 0.6, .opacity = 0});
    seeds = addToRows(level, "V3_Seed.png", kSeeds, {.scale = 0.5, .hidden = true});
    plants = addToRows(level, "V3_Plant.png", kPlants, {.anchor = kFoot, .scale = 0});
    // A plant at scale 0 covers no ground, so this second, hidden set at scale 0.6 supplies the
    // area to aim at.
    plantZones = addToRows(level, "V3_Plant.png", kPlants, {.anchor = kFoot, .scale = 0.6, .hidden = true});
    dustbin = addDustbin(level, inScene(909, 193), {.scale = 0.7});
}

}  // namespace farm::level03
