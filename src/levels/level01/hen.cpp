/*
 * Adds a hen that loops through crouching, fluttering up, landing and resting, with no state kept
 * outside her sprites.
 */
#include "levels/level01/hen.h"

namespace farm::level01 {
namespace {

Action crouch(Time half) { return sequence(backIn(scaleTo(half, {1, 0.9})), backOut(scaleTo(half, 1))); }

}  // namespace

void addHen(Node* yard) {
    auto* hen = yard->add<Sprite>("V1_Hen.png", {837, 176}, {.anchor = {{0.5, 0}}});
    auto* wing = hen->add<Sprite>("V1_HenWing.png", {73, 90}, {.anchor = {{0.2, 1}}});
    const auto flap = [wing] {
        if (randomInt(1, 2) == 1) audio().playEffect("CockSound.mp3");
        // The wing flips about its top edge and never stops by itself; the settle() call in the
        // hen's sequence ends it.
        wing->run(forever(scaleTo(0.1s, {1, -1}), delay(0.1s), scaleTo(0.1s, 1)));
    };
    hen->run(forever(crouch(0.5s), call(flap), sway({0, 100}, 2s), call([wing] { settle(wing); }), crouch(0.3s),
                     delay(4.5s)));
}

}  // namespace farm::level01
