#include "levels/level08/pond.h"

#include "levels/kit/hints.h"
#include "levels/level08/crab.h"
#include "shared/countryside.h"

namespace farm::level08 {
namespace {

constexpr const char* kStrayBubbles = "Bubble\x10Particle.plist";

// The pond at rest, as the design's window shows it.
constexpr float kRestScale = 0.51F;
constexpr Point kRestShift{-350, 223};

/// The pond scales about the design's middle, so that it is framed alike in any window, from afar and close by.
Layer* framedAlike(Layer* game) {
    scaleAboutDesignMiddle(*game);
    return game;
}

struct Weed {
    Point at;
    int z = 0;
};
constexpr std::array<Weed, 8> kWeeds{{{{2362, -637}},
                                      {{2364, -743}, 2},
                                      {{100, -623}, 2},
                                      {{184, -672}, 2},
                                      {{1835, -543}},
                                      {{360, -586}, 2},
                                      {{1325, -623}},
                                      {{460, -800}}}};

/// Grouped, or a zoom would leave them hanging over the meadow.
void addBubbles(Node* game) {
    addParticles(game, kBubbleString, {399, -535})->setGrouped(true);
    addParticles(game, kBubbleString, {2268, -592})->setGrouped(true);
    addParticles(game, kStrayBubbles, {850, -876})->setGrouped(true);
}

void addWeeds(Node* game) {
    for (int number = 1; const Weed& weed : kWeeds)
        game->add<Sprite>(numbered("V8_WaterItm_%d.png", number++), weed.at, {.z = weed.z})
            ->run(forever(squash(3s, {0.95, 1.1})));
}

/// The water in front of everything that is in it. The right part hangs from the left one's right edge, and is wider:
/// it reaches past the right edge of the widest window.
void addWater(Node* game) {
    const auto* left = game->add<Sprite>("V8_WaterPart_1.png", {320, -479});
    game->add<Sprite>("V8_WaterPart_2.png", left->position() + Point{left->size().width / 2, 0},
                      {.anchor = Point{0, 0.5}});
}

}  // namespace

Pond::Pond(LevelFrame& frame) : camera_(framedAlike(frame.game()), kRestScale, kRestShift) {
    Layer* game = frame.game();
    addSky(game, skyFromAfar(kRestScale, kRestShift));
    frame.addTiles("V8_BG_%d.png");
    addBubbles(game);
    depths_.oil = game->add<Node>();
    addWeeds(game);
    shoal_.emplace(game);
    depths_.litter = game->add<Node>();
    depths_.pipe = game->add<Node>();
    depths_.dust = game->add<Node>();
    depths_.net = game->add<Node>();
    addCrab(game, GameLayerPositionX / kRestScale);
    addWater(game);
    depths_.boats = game->add<Node>();
    game->add<Sprite>("V8_Net_UpWater.png", {1172, -70});
    dropArrow_ = addArrow(game, {903, 274}, 0.9F, 1);
}

void Pond::pointAt(Point spot) { showArrowAt(dropArrow_, spot); }

}  // namespace farm::level08
