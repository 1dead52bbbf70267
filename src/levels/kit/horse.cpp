/*
 * Assembles the horse as a tree of sprites and animates its parts one by one. The neck hangs on
 * the body and the face on the neck, with lips, eyes and ears on the face, so turning one part
 * carries along whatever hangs on it. Ears, tail, face and lips move through `replaceMove`, while
 * grazing turns the neck and can therefore run beside them.
 */
#include "levels/kit/horse.h"

namespace farm {

Horse::Horse(Node* parent, Point at, float scale) {
    body_ = parent->add<Sprite>("Horse_Body_1.png", at, {.anchor = {{0.95, 0.9}}, .scale = scale});
    neck_ = body_->add<Sprite>("Horse_Body_2.png", {138, 100}, {.anchor = {{0.9, 0.3}}});
    // The anchor is the pivot of each turning part: the tail swings about its top left corner.
    tail_ = body_->add<Sprite>("Horse_Tail.png", {298, 156}, {.z = -1, .anchor = {{0, 1}}});
    body_->add<Sprite>("Horse_FrontLeg_1.png", {62, -52}, {.z = -1});
    // The chained `add` returns the inner sprite, so `shoe_` is the hidden shoe and not the leg
    // that carries it.
    shoe_ = body_->add<Sprite>("Horse_FrontLeg_2.png", {122, -40})
                ->add<Sprite>("Horse_Leg_Stuff.png", {40, 1}, {.hidden = true});
    body_->add<Sprite>("Horse_BackLeg_1.png", {234, -36}, {.z = -1});
    body_->add<Sprite>("Horse_BackLeg_2.png", {290, -12});
    cloth_ = body_->add<Sprite>("Horse_Cloth_1.png", {201, 95}, {.scale = 0.7, .hidden = true});
    body_->add<Sprite>("Horse_Shadow.png", {166, -160}, {.z = -2});

    face_ = neck_->add<Sprite>("Horse_Face.png", {86, 260}, {.anchor = {{0.9, 0.85}}});
    lips_ = face_->add<Sprite>("Horse_Lips.png", {86, 56}, {.z = -1, .anchor = {{0.95, 0.97}}});
    face_->add<Sprite>("Horse_WhitePart.png", {70, 103}, {.z = -1});
    eyeball_ = face_->add<Sprite>("Horse_EyeBall.png", {70, 103}, {.z = -1});
    face_->add<Sprite>("Horse_EyeLash.png", {78, 108});
    face_->add<Sprite>("Horse_EyeBlink_2.png", {74, 108})
        ->run(forever(animate(series("Horse_EyeBlink_%d.png", 0, 2), 0.1s),
                      animate(series("Horse_EyeBlink_%d.png", 2, 0), 0.1s), delay(2.5s)));
    eyebrow_ = face_->add<Sprite>("Horse_EyeBrow.png", {54, 122});
    ears_ = {face_->add<Sprite>("Horse_Ear_1.png", {54, 174}, {.z = -1, .anchor = {{0.5, 0.1}}}),
             face_->add<Sprite>("Horse_Ear_2.png", {82, 162}, {.anchor = {{0.5, 0.1}}})};
}

void Horse::breathe() { body_->run(pulse({1.01, 0.99}, 1, 1s)); }
// Changes only the picture; the cloth stays hidden until the caller shows it.
void Horse::setWool(int wool) { cloth_->setPicture(numbered("Horse_Cloth_%d.png", wool)); }

void Horse::HorseEyeBallAnimation(int directions) { eyeball_->run(glance(direction(randomInt(1, directions), 5))); }

// A move that begins during another would start from a slant and leave the part askew for good.
namespace {

void replaceMove(Sprite* part, Action move) {
    part->stopActions();
    // Stopping leaves the part at whatever angle it had reached, so it is put back to 0, the rest
    // angle of every part moved this way.
    part->setRotation(0);
    part->run(std::move(move));
}

}  // namespace

void Horse::flickEars(int times) {
    for (Sprite* ear : ears_) replaceMove(ear, wiggle(times, -10, 0.2s));
}

void Horse::swishTail() { replaceMove(tail_, wiggle(4, -10, 0.3s)); }
void Horse::nod(int times) { replaceMove(face_, wiggle(times, -5, 0.4s)); }
void Horse::chew(int times) { replaceMove(lips_, wiggle(times, -10, 0.4s)); }
void Horse::neigh() { audio().playEffect(numbered("HorseSFX_%d.mp3", randomInt(1, 3))); }

// Takes six seconds: 1.5 down, 3 of nibbling, 1.5 up. The turns go to absolute angles, so a new
// call may cut in at any slant without resetting the neck. If it cuts in before the head is down,
// the earlier `lowered` never runs.
void Horse::graze(std::function<void()> lowered) {
    const auto nibble = [this] {
        flickEars();
        chew(4);
    };
    neck_->stopActions();
    neck_->run(rotateTo(1.5s, -17), call(std::move(lowered)), call(nibble), delay(3s), rotateTo(1.5s, 0));
}

}  // namespace farm
