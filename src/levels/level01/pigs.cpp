/*
 * Builds the two pigs as trees of sprites and keeps them in motion. The face hangs on the body and
 * the features on the face, so a breath or a tilt carries along whatever sits on the moving part.
 * Breathing, blinking and the pulse of the bubbles are endless actions that start with the pig.
 * Looks, ears, sniffs and tilts come from two timers, which draw a pig and a move at random every
 * 6 s.
 */
#include "levels/level01/pigs.h"

#include <span>

namespace farm::level01 {
namespace {

constexpr Point kPuddle{1928, -340};
constexpr std::array<Point, 4> kFaceBubbles{{{69, 34}, {99, 57}, {41, 42}, {105, 104}}};
constexpr std::array<Point, 7> kBodyBubbles{
    {{102, 142}, {66, 93}, {102, 74}, {153, 143}, {142, 102}, {193, 121}, {165, 74}}};

std::vector<Sprite*> addBubbles(Sprite* part, std::span<const Point> places, Time lag) {
    std::vector<Sprite*> bubbles;
    for (int number = 1; const Point at : places) {
        bubbles.push_back(part->add<Sprite>("Pig_Bubble.png", at, {.z = 5, .opacity = 0}));
        // The delay is inside the loop, so it comes back in each round and the bubbles drift
        // apart. With a lag of 0.2 s the first bubble has a round of 0.2 + 0.9 = 1.1 s, the
        // seventh one of 1.4 + 0.9 = 2.3 s.
        bubbles.back()->run(forever(delay(lag * number++), backOut(scaleTo(0.5s, 1.1)), backIn(scaleTo(0.4s, 1))));
    }
    return bubbles;
}

}  // namespace

Pig::Pig(Node* yard, Point at, const Tempo& tempo) {
    body_ = yard->add<Sprite>("Pig_Body.png", at, {.anchor = {{0.6, 0.2}}});
    body_->run(breathe(tempo.breath));
    face_ = body_->add<Sprite>("Pig_Face.png", {64, 111}, {.anchor = {{0.8, 0.2}}});
    dirt_ = {body_->add<Sprite>("Pig_Dirt_On_Body.png", {146, 118}),
             face_->add<Sprite>("Pig_Dirt_On_Face.png", {82, 46})};
    faceBubbles_ = addBubbles(face_, kFaceBubbles, tempo.faceBubbles);
    bodyBubbles_ = addBubbles(body_, kBodyBubbles, tempo.bodyBubbles);

    leftEar_ = face_->add<Sprite>("Pig_L_Ear.png", {30, 115}, {.z = -1, .anchor = {{0.4, 0.2}}});
    rightEar_ = face_->add<Sprite>("Pig_R_Ear.png", {120, 86}, {.anchor = {{0.5, 0.2}}});
    face_->add<Sprite>("Pig_WhitePart.png", {45, 83}, {.z = -1});
    eyeball_ = face_->add<Sprite>("Pig_EyeBall.png", {45, 83}, {.z = -1});
    // `beforeBlink` is waited for in each round, not just the first, so the second pig's round is
    // 1 s longer.
    face_->add<Sprite>("Pig_EyeBlink_3.png", {45, 87})
        ->run(forever(delay(tempo.beforeBlink), animate(series("Pig_EyeBlink_%d.png", 0, 3), 0.1s),
                      animate(series("Pig_EyeBlink_%d.png", 2, 0), 0.1s), delay(2s)));
    face_->add<Sprite>("Pig_EyeBrow.png", {49, 103});
    face_->add<Sprite>("Pig_Lips.png", {25, 39});
    nose_ = face_->add<Sprite>("Pig_Nose.png", {53, 71}, {.anchor = {{0.9, 0.7}}});
}

void Pig::addTail() {
    body_->add<Sprite>("Pig_Tail.png", {230, 125}, {.z = -1, .anchor = {{0, 0}}})
        ->run(forever(delay(2s), wiggle(5, 15, 0.2s)));
}

void Pig::loseDirt() {
    for (Sprite* dirt : dirt_) dirt->run(fadeTo(1s, 0));
}

void Pig::look(int way) { eyeball_->run(glance(direction(way, 5))); }

void Pig::wiggleEars() {
    // The angles have opposite signs, so the ears move as mirror images.
    leftEar_->run(wiggle(4, -10, 0.2s));
    rightEar_->run(wiggle(4, 10, 0.2s));
}

void Pig::sniff() { nose_->run(repeat(6, press(0.2s, 1.05))); }
// The two turns cancel out, and at 2 s in all they are over before the timer's next round at 6 s.
void Pig::tiltFace() { face_->run(rotateBy(0.5s, -10), delay(1s), rotateBy(0.5s, 10)); }

Pigs::Pigs(LevelFrame& frame) {
    Layer* yard = frame.game();
    yard->add<Sprite>("Pig_FloorDirt_1.png", kPuddle);
    // At z 3 this half of the puddle is drawn over the pigs, so that they stand in it.
    yard->add<Sprite>("Pig_FloorDirt_2.png", kPuddle, {.z = 3});
    // The list's pigs are copied into the vector. That works because the constructor gives no
    // action a pointer to the `Pig` itself, only to sprites.
    pigs_ = {Pig(yard, {1816, -348}, {.breath = 1s, .beforeBlink = 0s, .faceBubbles = 0.1s, .bodyBubbles = 0.2s}),
             Pig(yard, {2064, -352}, {.breath = 1.5s, .beforeBlink = 1s, .faceBubbles = 0.2s, .bodyBubbles = 0.1s})};
    pigs_.back().addTail();
    frame.level()->every(6s, [this] { PigEyeBallAnimation(); });
    frame.level()->every(6s, [this] { PigAnimation(); });
}

void Pigs::PigEyeBallAnimation() {
    const std::array ways{randomInt(1, 4), randomInt(1, 4)};
    const auto look = [&](int number) { (*this)[number].look(ways[number - 1]); };
    // On a 1, a single pig looks, drawn afresh; on a 2, both do, each in its own direction.
    if (randomInt(1, 2) == 1) return look(randomInt(1, 2));
    look(1);
    look(2);
}

void Pigs::PigAnimation() {
    struct Move {
        int pig;
        bool ears, face;
    };
    constexpr std::array<Move, 6> kMoves{
        {{1, true, true}, {2, true, true}, {1, true, false}, {1, false, true}, {2, true, false}, {2, false, true}}};
    // A draw of 5 gives `kMoves[4]`, the ears of pig 2 alone. The sniff comes only with the first
    // two entries, which move both ears and face.
    const Move& move = kMoves[randomInt(1, 6) - 1];
    Pig& pig = (*this)[move.pig];
    if (move.ears) pig.wiggleEars();
    if (move.ears && move.face) pig.sniff();
    if (move.face) pig.tiltFace();
}

}  // namespace farm::level01
