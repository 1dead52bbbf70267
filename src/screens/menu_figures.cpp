/*
 * Assembles the menu's pigs, girl and dog from nested sprites and plays their random gestures.
 * Breathing, blinking and the like start in the constructors and run by themselves; the gestures
 * use the few node pointers that are kept. The pigs schedule their own next gesture, whereas the
 * girl and the dog make one per call and rely on their caller for the rhythm.
 */
#include "screens/menu_figures.h"

#include "shared/motions.h"

namespace farm {

MenuPigs::MenuPigs(Node* layer) {
    constexpr std::array<Point, 2> kPlaces{{{533, 508}, {603, 511}}};
    for (int i = 0; i < 2; ++i) {
        auto* body = layer->add<Sprite>("MS_Pig_Body.png", kPlaces[i], {.anchor = {{0.9, 0.85}}});
        // The delay is part of every round, so the second pig, with 0.4 seconds against 0.2, falls
        // further out of step each time.
        body->run(forever(delay(0.2s * (i + 1)), press(1s, {1.02, 0.98})));
        faces_[i] = body->add<Sprite>("MS_Pig_Face.png", {25, 38}, {.anchor = {{0.8, 0.2}}});
    }
}

void MenuPigs::PigFaceAnim() {
    Sprite* face = faces_[randomInt(1, 2) - 1];
    face->run(wiggle(2, -5, 0.5s));
    // The chain hangs on the chosen face and captures `this`, so the object must outlive the
    // sprites' actions. One call starts it for good; another from outside would run a second chain
    // beside it.
    face->run(delay(5s), call([this] { PigFaceAnim(); }));
}

MenuGirl::MenuGirl(Node* layer) {
    // The legs are the root of the figure, so their breathing carries the body, hand and head
    // along.
    auto* legs = layer->add<Sprite>("MS_Girl_Leg.png", {207, 26}, {.anchor = {{0.5, 0}}});
    legs->run(breathe(1.5s));
    body_ = legs->add<Sprite>("MS_GirlBody.png", {195, 366}, {.z = -1, .anchor = {{0.75, 0.6}}});
    hand_ = body_->add<Sprite>("MS_Girl_Hand.png", {208, 120}, {.z = -1, .anchor = {{0, 0}}});

    auto* face = body_->add<Sprite>("MS_Girl_Face.png", {127, 229}, {.anchor = {{0.6, 0}}});
    face->add<Sprite>("White_Eye_Part.png", {54, 46}, {.z = -1});
    eyeball_ = face->add<Sprite>("MS_Girl_EyeBall.png", {55, 46}, {.z = -1});
    face->add<Sprite>("MS_Girl_EB.png", {56, 47})->run(forever(delay(1s), show(), delay(0.1s), hide(), delay(3s)));
    face->add<Sprite>("MS_Girl_EyeBrow.png", {54, 62});
    face->add<Sprite>("MS_Girl_Lips.png", {63, 18});
    face->add<Sprite>("MS_Girl_Hair.png", {45, 64});
    face->add<Sprite>("MS_Girl_HairPart.png", {49, 90}, {.anchor = {{0.85, 1}}})->run(forever(swing(-5, 1s)));
    face->add<Sprite>("MS_GirlCap.png", {41, 97});
    face->add<Sprite>("MS_GirlCapBackPart.png", {34, 88}, {.z = -2});
    legs->add<Sprite>("MS_Girl_Shadow.png", {130, 27}, {.z = -1});
}

void MenuGirl::GirlAnimation() {
    constexpr std::array<Point, 3> kLooks{{{5, 0}, {0, 5}, {0, -3}}};
    if (const int choice = randomInt(1, 4); choice == 1) {
        hand_->run(wiggle(3, 3, 1s));
        body_->run(swing(3, 1s));
    } else {
        // Choices 2 to 4 map to entries 0 to 2: a 4 gives {0, -3}, a look down.
        eyeball_->run(glance(kLooks[choice - 2], 0.8s));
    }
}

// The ears hang from opposite corners, so opposite angles make them flap as mirror images.
void DogHead::flapEars() const {
    leftEar->run(wiggle(4, -10, 0.5s));
    rightEar->run(wiggle(4, 10, 0.5s));
}

void DogHead::shake() const {
    flapEars();
    face->run(repeat(3, wobble(-5, 0.3s)));
}

MenuDog::MenuDog(Node* layer) {
    auto* body = layer->add<Sprite>("MS_Dog_Body.png", {75, 38}, {.anchor = {{0.2, 0.2}}});
    body->run(breathe(1.5s));
    body->add<Sprite>("V1_Dog_Shadow.png", {65, 13}, {.z = -1, .scale = 0.7});

    // Eyes, ears and nose are all children of the face, so shaking that one node moves the whole
    // head.
    auto* face = head_.face = body->add<Sprite>("MS_Dog_Face.png", {114, 136}, {.anchor = {{0.2, 0.3}}});
    face->add<Sprite>("MS_Dog_WhitePart.png", {61, 62}, {.z = -1});
    eyeball_ = face->add<Sprite>("MS_Dog_EyeBall.png", {62, 63}, {.z = -1});
    face->add<Sprite>("MS_Dog_EB.png", {62, 65}, {.hidden = true})->run(blink(3s));
    head_.leftEar = face->add<Sprite>("MS_Dog_L_Ear.png", {36, 114}, {.anchor = {{1, 1}}});
    head_.rightEar = face->add<Sprite>("MS_Dog_R_Ear.png", {65, 107}, {.z = -2, .anchor = {{0, 1}}});
    face->add<Sprite>("MS_Dog_Nose.png", {64, 55});
    body->add<Sprite>("MS_Dog_Tail.png", {20, 39}, {.z = -1, .anchor = {{1, 0.9}}})->run(wag());
}

void MenuDog::DogAnimation() {
    // Choices 1 to 4 double as the direction of the glance, 5 shakes head and ears, and 6 moves
    // the ears alone.
    if (const int choice = randomInt(1, 6); choice <= 4)
        eyeball_->run(glance(direction(choice, 10)));
    else if (choice == 5)
        head_.shake();
    else
        head_.flapEars();
}

}  // namespace farm
