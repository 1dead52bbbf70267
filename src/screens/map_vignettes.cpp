/*
 * Builds the animated pictures of the level map from sprites whose endless actions need no further
 * calls. Each helper adds its nodes to the map, or to a body part so that they move with it, and
 * keeps no handle afterwards. Steps that touch several nodes are callbacks inside one node's
 * action, which sets the timing for the others. These callbacks run long after the helper has
 * returned, so they capture pointers and small structs by value.
 */
#include "screens/map_vignettes.h"

#include "screens/menu_figures.h"
#include "shared/layout.h"
#include "shared/motions.h"

namespace farm {
namespace {

void addDog(Node* map) {
    auto* body = map->add<Sprite>("LS_Lvl1_Dog_Body.png", {921, 572}, {.anchor = {{0.2, 0.2}}});
    body->run(breathe(1.5s));
    auto* face = body->add<Sprite>("LS_Lvl1_Dog_Face.png", {33, 37}, {.anchor = {{0.2, 0.3}}});
    face->add<Sprite>("LS_Lvl1_Dog_EB.png", face->middle(), {.hidden = true})->run(blink(3s));
    // A local struct is enough, because the callback below copies its three pointers. Each ear is
    // anchored at an upper corner, where it turns.
    const DogHead head{face, face->add<Sprite>("LS_Lvl1_Dog_L_Ear.png", {11, 40}, {.anchor = {{1, 1}}}),
                       face->add<Sprite>("LS_Lvl1_Dog_R_Ear.png", {21, 35}, {.z = -2, .anchor = {{0, 1}}})};
    face->run(forever(delay(3s), call([head] { head.shake(); }), delay(2s)));
    body->add<Sprite>("LS_Lvl1_Dog_Tail.png", {5, 12}, {.z = -1, .anchor = {{1, 0.9}}})->run(wag());
}

void addHorse(Node* map, Point at, float scale) {
    auto* body = map->add<Sprite>("LS_Lvl1_Horse_Body.png", at, {.anchor = {{0.5, 0.1}}, .scale = scale});
    // Both factors are set around the given scale, so that a larger horse keeps its size: at 1.5
    // it swings between 1.5 and a shape 1.52 wide and 1.48 high.
    body->run(pulse({scale + 0.02, scale - 0.02}, scale, 1.5s));
    auto* face = body->add<Sprite>("LS_Lvl1_Horse_Face.png", {96, 106}, {.anchor = {{0.2, 0.5}}});
    face->add<Sprite>("LS_Lvl1_Horse_EB.png", face->middle())->run(blink(3s));
    auto* lips = face->add<Sprite>("LS_Lvl1_Horse_Lips.png", {16, 13}, {.z = -1, .anchor = {{0.1, 1}}});
    // The two turns cancel out, so the head is back at its first angle after each round of seven
    // seconds. The lips move on their own node and do not hold up the head.
    face->run(forever(delay(2s), rotateBy(1.5s, 5), call([lips] { lips->run(wiggle(3, -10, 0.5s)); }), delay(2s),
                      rotateBy(1.5s, -5)));
    body->add<Sprite>("LS_Lvl1_Horse_Tail.png", {22, 83}, {.z = -1, .anchor = {{1, 1}}})
        ->run(forever(delay(4s), wiggle(3, -10, 1s)));
}

// `number` starts at 1 and spreads the pigs' rhythms: pig 3 waits 0.6 seconds before each press
// and blinks with 9 seconds where pig 1 has 3. `facing` is 1, or -1 for a mirrored pig.
void addPig(Node* map, int number, Point at, float facing) {
    auto* body = map->add<Sprite>("LS_Lvl1_Pig_Body.png", at, {.anchor = {{0.9, 0.85}}, .scale = {facing, 1}});
    // Every scale carries the sign of `facing`. With -1 the press goes to {-1.02, 0.98} and back
    // to {-1, 1}; a plain 1.02 would turn the pig around.
    body->run(forever(delay(0.2s * number), press(1s, {facing * 1.02, 0.98}, {facing, 1})));
    auto* face = body->add<Sprite>("LS_Lvl1_Pig_Face.png", {24, 35}, {.anchor = {{0.8, 0.2}}});
    face->add<Sprite>("LS_Lvl1_Pig_EB.png", face->middle())->run(blink(3s * number));
}

void addAnimalYard(Node* map) {
    addDog(map);
    addHorse(map, {799, 483}, 1);
    addPig(map, 1, {860, 488}, -1);
    addPig(map, 2, {1037, 510}, 1);
    addPig(map, 3, {983, 472}, 1);
    map->add<Sprite>("LS_Lvl1_Pig_DirtPart_1.png", {935, 423});
    map->add<Sprite>("LS_Lvl1_Fence.png", {902, 429});
}

void addSweeping(Node* map) {
    // Each stroke takes 50 off. Counted from 255, five strokes leave 205, 155, 105, 55 and 5.
    auto* dirt = map->add<Sprite>("LS_Lvl2_Dirt.png", {532, 809});
    // The opacity wraps around, so the dirt comes back by itself.
    map->add<Sprite>("LS_Lvl2_Tool.png", {637, 764}, {.anchor = {{1, 0}}})
        ->run(forever(rotateBy(1s, -40), call([dirt] { dirt->setOpacity(dirt->opacity() - 50); }), rotateBy(1s, 40)));
}

void addWatering(Node* map) {
    constexpr std::array<Point, 4> kPlants{{{968, 922}, {861, 880}, {940, 844}, {1030, 809}}};
    // Paired with kPlants by index; each stop lies above and to the right of its plant.
    constexpr std::array<Point, 4> kJugStops{{{1063, 1017}, {968, 971}, {1041, 962}, {1116, 947}}};
    constexpr Point kJugHome{1196, 965};

    std::array<Sprite*, 4> plants{};
    std::vector<Action> round;
    for (int i = 0; i < 4; ++i) {
        auto* plant = plants[i] = map->add<Sprite>("LS_Lvl3_Plant.png", kPlants[i], {.anchor = {{0.5, 0}}, .scale = 0});
        plant->run(forever(delay(0.2s * (i + 1)), wiggle(2, -5, 5s)));
        // The jug waits for the second that the plant takes to grow. Four such steps of 1.5
        // seconds make a round of six.
        round.push_back(sequence(moveTo(0.5s, kJugStops[i]), call([plant] { plant->run(scaleTo(1s, 1)); }), delay(1s)));
    }
    auto* jug = map->add<Sprite>("LS_Lvl3_WaterJug_1.png", kJugHome);
    // A child of the jug, so the stream travels with it from plant to plant.
    auto* water = jug->add<ParticleSystem>("LS_JugWaterFlowPart.plist", {12, 41}, {.scale = {-1, kScale1024}});
    water->setGrouped(true);
    water->stop();

    // Runs at the start of each round and undoes the last one: the plants have faded to opacity 0
    // at full size, and must be opaque at size 0 to grow again.
    const auto startPouring = [=] {
        for (Sprite* plant : plants) {
            plant->setScale(0);
            plant->setOpacity(255);
        }
        jug->setPicture("LS_Lvl3_WaterJug_2.png");
        water->restart();
    };
    const auto stopPouring = [=] {
        jug->setPicture("LS_Lvl3_WaterJug_1.png");
        water->stop();
        // The fade has to end within the five-second pause that follows in the jug's action; a
        // longer one would still be running when startPouring() sets the opacity back.
        for (Sprite* plant : plants) plant->run(fadeTo(4s, 0));
    };
    jug->run(
        forever(call(startPouring), sequence(std::move(round)), moveTo(0.5s, kJugHome), call(stopPouring), delay(5s)));
}

void addTractor(Node* map) {
    // The delay runs beside the wiggle, so a round takes at least five seconds however short the
    // wiggle is.
    map->add<Sprite>("LS_Lvl6_Tool.png", {597, 1780}, {.anchor = {{0, 0.5}}})
        ->run(forever(together(wiggle(3, -10, 0.5s), delay(5s))));
    map->add<Sprite>("LS_Lvl6_Tractor.png", {369, 1710});
    map->add<Sprite>("LS_Lvl6_Pump.png", {336, 1629});
    auto* oil = map->add<Sprite>("LS_Lvl6_Oil.png", {458, 1596});
    map->add<Sprite>("LS_Lvl6_OilPump.png", {526, 1620});

    // Reads the scale when called, so two strokes take the oil from 1 to 0.5 and then to 0. The
    // calls are a second apart, which lets the first half-second scaling end before the second
    // reads its result. The refill likewise has a full second before the next round.
    const auto drawOff = [oil] { oil->run(scaleTo(0.5s, oil->scale().x - 0.5)); };
    map->add<Sprite>("LS_Lvl6_Hanndle.png", {567, 1672})
        ->run(forever(repeat(2, sequence(moveBy(0.5s, {0, -20}), call(drawOff), moveBy(0.5s, {0, 20}))), delay(3s),
                      call([oil] { oil->run(scaleTo(1s, 1)); }), delay(1s)));
}

void addCutting(Node* map) {
    auto* shears = map->add<Sprite>("V3_Use_Tool_6.png", {1095, 1909}, {.rotation = -70});
    shears->run(loopFrames({"V3_Use_Tool_6.png", "V3_Use_Tool_6_1.png"}, 0.2s));
    // The last stop is the starting point, so the six-second circuit closes without a jump.
    shears->run(forever(moveTo(2s, {1169, 2010}), moveTo(2s, {1013, 2028}), moveTo(2s, {1095, 1909})));
}

void addPond(Node* map) {
    constexpr std::array<Point, 3> kDrifting{{{521, 2327}, {629, 2285}, {251, 2400}}};
    map->add<Sprite>("LS_Lvl8_Boat.png", {671, 2198});
    for (int i = 0; i < 3; ++i)
        map->add<Sprite>(numbered("LS_Lvl8_Itm_%d.png", i + 1), kDrifting[i])->run(sway({-10, 0}, 2s));
    map->add<Sprite>("LS_Lvl8_Itm_4.png", {354, 2223})->run(forever(squash(0.5s)));
    map->add<Sprite>("LS_Lvl8_Oil.png", {764, 2342});
    map->add<Sprite>("LS_Lvl8_OilAnim_1.png", {701, 2385})
        ->run(loopFrames(series("LS_Lvl8_OilAnim_%d.png", 1, 2), 0.1s));
}

}  // namespace

// Positions are points of the map itself, so the caller places and scrolls everything by moving
// `map`. A second call would add a second set.
void addVignettes(Node* map) {
    addAnimalYard(map);
    addSweeping(map);
    addWatering(map);
    map->add<Sprite>("V4_PnlTool_Hummer.png", {429, 926}, {.anchor = {{0, 0}}})
        ->run(forever(backOut(rotateBy(0.3s, 10)), backIn(rotateBy(0.3s, -10)), delay(1s)));
    map->add<Sprite>("LS_Lvl5_Statue.png", {1101, 1356}, {.anchor = {{0.3, 0}}});
    addTractor(map);
    addCutting(map);
    addPond(map);
    addHorse(map, {377, 2801}, 1.5);
    map->add<Sprite>("LS_Lvl10_Bag.png", {598, 2817});
    map->add<Sprite>("LS_Lvl10_Front_Fence.png", {504, 2738});
}

}  // namespace farm
