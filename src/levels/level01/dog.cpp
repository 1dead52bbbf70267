/*
 * Builds the dog as a tree of sprites under one body, and keeps it moving with endless actions and
 * two timers on the level layer. Its condition changes by showing, hiding or swapping sprites that
 * exist from the start, so nothing is created during play. The timers capture this object and the
 * horse, and both must stay in place while they run.
 */
#include "levels/level01/dog.h"

namespace farm::level01 {
namespace {

constexpr std::array<Point, 5> kGerms{{{79, 66}, {40, 71}, {51, 128}, {95, 125}, {155, 166}}};

}  // namespace

Dog::Dog(LevelFrame& frame, const Horse& horse) {
    body_ = frame.game()->add<Sprite>("V1_Dog_Body.png", {1234, -590}, {.anchor = {{0.3, 0}}});
    body_->run(breathe(1.5s));
    for (Time wait = 1s; const Point at : kGerms) {
        germs_.push_back(body_->add<Sprite>("Dog_Germs.png", at));
        // The delay grows before it is used, so the five germs wait 1.1 to 1.5 s. It is part of
        // the loop, which puts them 0.1 s further out of step each round. The two moves cancel
        // out, so no germ leaves its spot for good.
        germs_.back()->run(
            forever(delay(wait += 0.1s), moveBy(3s, {0, 20}), flipY(true), moveBy(3s, {0, -20}), flipY(false)));
    }
    body_->add<Sprite>("V1_Dog_Shadow.png", {107, 18}, {.z = -1});
    body_->add<Sprite>("V1_Dog_Tail_1.png", {23, 62}, {.z = -1, .anchor = {{0.9, 1}}})->run(wag());
    body_->add<Sprite>("V1_Dog_Leg_1.png", {215, 102}, {.z = -1});
    // Injury and plaster are both children of the leg and lie at nearly the same spot, so
    // `wearPlaster` just swaps which one is visible.
    auto* hurtLeg = body_->add<Sprite>("V1_Dog_Leg_2.png", {175, 74});
    injury_ = hurtLeg->add<Sprite>("Dog_LegInjury.png", {31, 75}, {.scale = {0.35, 0.45}});
    plaster_ = hurtLeg->add<Sprite>("DodUsePlaster.png", {32, 67}, {.scale = 0.3, .hidden = true});
    body_->add<Sprite>("V1_Dog_ExtraHair.png", {111, 151});
    addFace(body_);

    frame.level()->every(6s, [this, &horse] { DogEyeAnimation(horse); });
    frame.level()->every(10s, [this] { DogAnimation(); });
}

void Dog::addFace(Sprite* body) {
    face_ = body->add<Sprite>("V1_Dog_Face.png", {167, 231}, {.anchor = {{0.2, 0.3}}});
    face_->add<Sprite>("V1_Dog_WhitePart.png", {98, 100}, {.z = -1});
    eyeball_ = face_->add<Sprite>("V1_Dog_EyeBall.png", {98, 98}, {.z = -1});
    face_->add<Sprite>("V1_Dog_EB_EyeLash.png", {98, 101});
    // A blink ends on picture 0, the one the sprite is made with, and holds it for 3 s.
    face_->add<Sprite>("V1_Dog_EB_0.png", {98, 101})
        ->run(forever(animate(series("V1_Dog_EB_%d.png", 1, 3), 0.1s), animate(series("V1_Dog_EB_%d.png", 3, 0), 0.1s),
                      delay(3s)));
    lips_ = face_->add<Sprite>("V1_Dog_Lips_1.png", {106, 13});
    // Has no height at first and is anchored at its top edge, so `smile` makes it grow downwards
    // out of the mouth.
    tongue_ = face_->add<Sprite>("V1_Dog_Tounge.png", {106, 21}, {.anchor = {{0.5, 1}}, .scale = {1, 0}});
    face_->add<Sprite>("V1_Dog_Nose.png", {98, 85});
    // The different waits keep the two drips from stretching in step.
    drips_ = {addDrip({102, 48}, 0.6s), addDrip({123, 48}, 0.7s)};
    rightEar_ = face_->add<Sprite>("V1_Dog_R_Ear.png", {118, 169}, {.z = -2, .anchor = {{0.2, 1}}});
    leftEar_ = face_->add<Sprite>("V1_Dog_L_Ear.png", {38, 173}, {.anchor = {{0.9, 1}}});
}

Sprite* Dog::addDrip(Point at, Time wait) {
    // Anchored at the top, so the drip lengthens downwards from the nose while its upper end stays
    // put.
    auto* drip = face_->add<Sprite>("Dog_Nose_Dirt.png", at, {.anchor = {{0.6, 1}}, .scale = 0.6});
    drip->run(forever(delay(wait), backOut(scaleTo(1s, {0.6, 0.8})), scaleTo(1s, 0.6)));
    return drip;
}

void Dog::loseGerms() {
    for (Sprite* germ : germs_) germ->hide();
}

void Dog::wearPlaster() {
    plaster_->show();
    injury_->hide();
}

void Dog::smile() {
    lips_->setPicture("V1_Dog_Lips_2.png");
    tongue_->run(backOut(scaleTo(0.3s, 1)));
}

void Dog::DogEyeAnimation(const Horse& horse) {
    // Each way is equally likely, so the horse's eyebrow joins in for three looks out of four and
    // rests on the fourth.
    const int way = randomInt(1, 4);
    if (way != 4) horse.eyebrow()->run(glance({-5, 5}));
    eyeball_->run(glance(direction(way, 10)));
}

void Dog::DogAnimation() {
    rightEar_->run(wiggle(4, -10, 0.5s));
    leftEar_->run(wiggle(4, 10, 0.5s));
    // The ears are children of the face, so in about half the rounds their wiggle is carried along
    // by the shaking head.
    if (randomInt(1, 2) == 1) face_->run(repeat(3, wobble(-5, 0.3s)));
}

}  // namespace farm::level01
