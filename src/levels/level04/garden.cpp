/*
 * Places the scenery and then the things that later steps work on, whose pointers stay in the
 * arrays of Garden. The starting states matter to those steps: the nets are hidden, the truck
 * waits off to the right and the stones are Inert.
 */
#include "levels/level04/garden.h"

#include "shared/countryside.h"

namespace farm::level04 {
namespace {

constexpr std::array<Point, 4> kTrees{{{415, 303}, {158, 258}, {1086, 215}, {952, 252}}};
constexpr std::array<Point, 6> kFruits{{{238, 261}, {339, 257}, {432, 298}, {890, 226}, {978, 282}, {1048, 200}}};
constexpr std::array<Point, 4> kStones{{{412, 188}, {558, 241}, {672, 185}, {503, 133}}};
constexpr std::array<Point, 2> kLogs{{{552, 144}, {853, 138}}};

void addScenery(LevelFrame& frame) {
    Layer* game = frame.game();
    addSky(game, kSkyOverOneScreen);
    frame.addBackground("V4_Background.png");
    addParticles(game, "V4BGParticle.plist", {1000, 320});
    for (const Point at : {Point{113, 629}, Point{1072, 589}}) addWindmill(game, at, 1, {1, 4});
    for (int tree = 0; tree < 4; ++tree) game->add<Sprite>(numbered("V4_Tree_%d.png", tree + 1), kTrees[tree]);
    for (const Point at : {Point{301, 305}, Point{1012, 257}}) addParticles(game, "V4_LeafParticle.plist", at);
    // A second tree with picture 1, kept out of kTrees because it is added after the leaves.
    game->add<Sprite>("V4_Tree_1.png", {286, 258});
}

}  // namespace

Garden::Garden(LevelFrame& frame) {
    addScenery(frame);
    Layer* game = frame.game();
    // Three pictures serve six fruits: indices 0 to 5 give 1, 2, 3, 1, 2, 3.
    for (int fruit = 0; fruit < 6; ++fruit)
        fruits[fruit] = game->add<Sprite>(numbered("V4_TreeFruit_%d.png", fruit % 3 + 1), kFruits[fruit]);
    // Nets use the positions of the fruits, so net i covers fruit i. MangoPicking relies on this
    // shared index.
    for (int net = 0; net < 6; ++net)
        nets[net] = game->add<Sprite>("V4_FruitNet_0.png", kFruits[net], {.hidden = true});
    for (int part = 0; part < 2; ++part)
        truck[part] = game->add<Sprite>(numbered("V3_Truck_%d.png", part + 1), kTruckStop + kOffRight);
    // Inert stones cannot be lifted; TruckLoading makes them Ready once both logs are loaded.
    for (int stone = 0; stone < 4; ++stone)
        stones[stone] = game->add<Sprite>(numbered("V4_Stone_%d.png", stone + 1), kStones[stone], {.opacity = Inert});
    for (int log = 0; log < 2; ++log) {
        logs[log] = game->add<Sprite>(numbered("V4_CutPartTree_%d.png", log + 1), kLogs[log]);
        // As a child, the shadow follows its log through every jolt.
        logs[log]->add<Sprite>(numbered("V4_CutPartTree_%d_shadow.png", log + 1), logs[log]->middle(), {.z = -1});
    }
}

}  // namespace farm::level04
