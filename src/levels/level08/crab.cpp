/*
 * Builds an animated crab out of a body sprite and parts hung on it, so that the parts travel and
 * stretch with the body. The moving parts get their own endless actions as they are added, and
 * addCrab() needs no later call to keep them going.
 */
#include "levels/level08/crab.h"

#include "levels/kit/level_frame.h"

namespace farm::level08 {
namespace {

// Its way along the bed of the pond, both ends out of the design's window, and its pace in units a second.
constexpr Point kStart{-200, -600};
constexpr Point kEnd{2500, -600};
constexpr float kPace = 90;

void addMouth(Sprite* body) {
    auto* mouth = body->add<Sprite>("V8_Crab_Lips_1.png", {75, 58});
    ParticleSystem* bubbles = addStoppedParticles(body, kBubbleString, mouth->position());
    bubbles->setScale(2 * kScale1024);
    const auto shut = [=] {
        mouth->setPicture("V8_Crab_Lips_1.png");
        bubbles->stop();
    };
    const auto open = [=] {
        mouth->setPicture("V8_Crab_Lips_2.png");
        bubbles->restart();
    };
    // One round lasts eight seconds. The mouth shuts at 1s and opens at 3s, then stays open into
    // the first second of the next round, so it blows for six seconds and rests for two.
    mouth->run(forever(delay(1s), call(shut), delay(2s), call(open), delay(5s)));
}

/// The two legs of one side, which step against each other.
void addLegs(Sprite* body, std::string_view pictures, std::array<Point, 2> hips, Point anchor, float degrees) {
    constexpr std::array<Point, 2> kSteps{{{0, 20}, {0, -15}}};
    for (int index = 0; index < 2; ++index) {
        auto* leg = body->add<Sprite>(numbered(pictures, index + 1), hips[index], {.z = -1, .anchor = anchor});
        leg->run(forever(swing(degrees, 1s)));
        // While one leg lifts by 20 the other drops by 15, and each step is undone by its
        // opposite, so the hips do not creep away from the body.
        leg->run(forever(moveBy(0.5s, kSteps[index]), moveBy(0.3s, -kSteps[index])));
    }
}

void addClaws(Sprite* body) {
    body->add<Sprite>("V8_Crab_Hand_1.png", {52, 23}, {.anchor = {{1, 0.5}}});
    body->add<Sprite>("V8_Crab_Hand_1.png", {102, 23}, {.anchor = {{0, 0.5}}})->setFlippedX(true);
    body->add<Sprite>("V8_Crab_Hand_2.png", {-29, 23}, {.anchor = {{0, 1}}})->run(forever(swing(-10, 0.5s)));
    auto* mirrored = body->add<Sprite>("V8_Crab_Hand_2.png", {179, 27}, {.anchor = {{1, 1}}});
    mirrored->setFlippedX(true);
    mirrored->run(forever(swing(10, 0.5s)));
}

/// An eye that comes out on its stalk for three seconds in every four.
void addEye(Sprite* body, int number, Point shutAt, Point stalk, Point anchor) {
    auto* shut = body->add<Sprite>(numbered("V8_Crab_EyeClose_%d.png", number), shutAt);
    auto* eye = body->add<Sprite>(numbered("V8_Crab_Eye_%d.png", number), stalk, {.anchor = anchor, .scale = 0});
    const auto open = [=] {
        shut->hide();
        eye->run(backOut(scaleTo(0.3s, 1)));
    };
    const auto close = [=] { eye->run(backIn(scaleTo(0.3s, 0)), call([shut] { shut->show(); })); };
    // close only starts an action and returns, so its 0.3s fall within the next round's first
    // second and are over before open runs again.
    eye->run(forever(delay(1s), call(open), delay(3s), call(close)));
}

}  // namespace

void addCrab(Node* parent, float beyond) {
    const Point start = kStart - Point{beyond, 0};
    const Point end = kEnd + Point{beyond, 0};
    // The time follows from the distance, so a wider window leaves the pace alone: with beyond at
    // 0 the way is 2700 units and takes 30 seconds.
    const Time walk = std::chrono::duration<float>((end.x - start.x) / kPace);
    auto* body = parent->add<Sprite>("V8_Crab_Body.png", start, {.scale = 0.7});
    body->run(forever(scaleTo(2s, {0.65, 0.71}), scaleTo(2s, {0.71, 0.65}), scaleTo(2s, 0.7)));
    // Without place() the next moveTo would start at the point it goes to, and the crab would
    // stand still there. The random pause is drawn once, as the action is built, and is the same
    // in every round.
    body->run(forever(moveTo(walk, end), place(start), delay(1s * randomInt(5, 10))));

    body->add<Sprite>("V8_Crab_Shadow.png", {81, -63}, {.z = -1});
    addMouth(body);
    addLegs(body, "V8_Crab_LLeg_%d.png", {{{29, 62}, {33, 104}}}, {1, 0.9}, -15);
    addLegs(body, "V8_Crab_RLeg_%d.png", {{{125, 58}, {117, 96}}}, {0, 0.9}, 15);
    addClaws(body);
    addEye(body, 1, {44, 104}, {64, 85}, {1, 0});
    addEye(body, 2, {106, 104}, {90, 85}, {0, 0});
}

}  // namespace farm::level08
