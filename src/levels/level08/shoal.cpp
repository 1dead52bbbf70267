/*
 * Builds five fish from sprites and sets them moving. The constructor adds each body to the
 * parent, starts its endless squash and lets a dress function hang eyes, lips and fins on it. Of
 * all those sprites only the body and the lips are remembered, for the two calls that may follow:
 * one changes the lips' picture, the other replaces the squash with an endless swim between two
 * banks. The fins' loops run on the fin sprites themselves, not on the body.
 */
#include "levels/level08/shoal.h"

namespace farm::level08 {
namespace {

// The z of a part that lies behind the body it hangs on. Parts left at the default come in front.
constexpr int kBehind = -1;

/// A fin on the back or the tail. It leans over and back while its base stays where it is.
void addLeaningFin(Sprite* body, std::string_view picture, Point at, Point anchor, float degrees, Time half) {
    body->add<Sprite>(picture, at, {.z = kBehind, .anchor = anchor})
        ->run(forever(rotateTo(half, degrees, 0), rotateTo(half, 0, 0)));
}

// The z is open here because a body may have paddles on both sides: those on the far side are
// given kBehind, the near ones keep 0.
void addPaddle(Sprite* body, std::string_view picture, Point at, Point anchor, float degrees, Time half, int z = 0) {
    body->add<Sprite>(picture, at, {.z = z, .anchor = anchor})->run(forever(swing(degrees, half)));
}

// Each of these gives a body its parts, and returns the lips.

Sprite* dressFish1(Sprite* body) {
    // Part positions are in the body's own space, so a body that is moved or mirrored takes its
    // parts along.
    body->add<Sprite>("V8_Fish1_WhitePart.png", {27, 108}, {.z = kBehind});
    body->add<Sprite>("V8_Fish1_Eyaball_1.png", {23, 108}, {.z = kBehind});
    body->add<Sprite>("V8_Fish1_Eyaball_2.png", {73, 112});
    auto* lips = body->add<Sprite>("V8_Fish1_Lips_1.png", {61, 54});
    addLeaningFin(body, "V8_Fish1_Wing.png", {142, 158}, {0.5, 0}, -30, 3s);
    addPaddle(body, "V8_Fish1_F_Wing.png", {146, 77}, {0, 1}, 20, 2s);
    return lips;
}

Sprite* dressFish2(Sprite* body) {
    body->add<Sprite>("V8_Fish2_WhitePart.png", {52, 155}, {.z = kBehind});
    body->add<Sprite>("V8_Fish2_EyeBall_1.png", {48, 159}, {.z = kBehind});
    body->add<Sprite>("V8_Fish2_EyeBall_2.png", {106, 155}, {.scale = 0.6});
    auto* lips = body->add<Sprite>("V8_Fish2_Lips_1.png", {41, 74});
    body->add<Sprite>("V8_Fish2_Part.png", {45, 132}, {.anchor = {{1, 0.3}}});
    // The loop starts dark: one second hidden, then one second shown, which makes a blink every
    // two seconds.
    body->add<Sprite>("V8_Fish2_Light.png", {-44, 128})->run(forever(hide(), delay(1s), show(), delay(1s)));
    addLeaningFin(body, "V8_Fish2_Back_Wing.png", {229, 113}, {0, 0.35}, -30, 2.5s);
    addPaddle(body, "V8_Fish2_Wing_1.png", {145, 32}, {0, 0.5}, 20, 1.5s);
    addPaddle(body, "V8_Fish2_Wing_2.png", {83, 17}, {1, 0.8}, -20, 1s, kBehind);
    addLeaningFin(body, "V8_Fish2_Wing_3.png", {172, 163}, {0.3, 0.5}, -20, 2s);
    return lips;
}

Sprite* dressFish3(Sprite* body) {
    body->add<Sprite>("V8_Fish3_EyeBall.png", {74, 93});
    auto* lips = body->add<Sprite>("V8_Fish3_Lips_1.png", {24, 47});
    addLeaningFin(body, "V8_Fish3_WingBack.png", {213, 66}, {0, 0.5}, -30, 1s);
    addPaddle(body, "V8_Fish3_Wing1.png", {143, 35}, {0, 1}, 20, 1s);
    addPaddle(body, "V8_Fish3_Wing2.png", {120, 20}, {1, 1}, -20, 2s, kBehind);
    addLeaningFin(body, "V8_Fish3_Wing3.png", {128, 128}, {0.2, 0.3}, -20, 1.5s);
    return lips;
}

Sprite* dressFish4(Sprite* body) {
    body->add<Sprite>("V8_Fish4_WhitePart.png", {27, 108}, {.z = kBehind});
    body->add<Sprite>("V8_Fish4_EyeBall_1.png", {23, 108}, {.z = kBehind});
    body->add<Sprite>("V8_Fish4_EyeBall_2.png", {73, 112});
    auto* lips = body->add<Sprite>("V8_Fish4_Lips_1.png", {61, 54});
    addLeaningFin(body, "V8_Fish4_Wing_1.png", {142, 150}, {0.5, 0}, -30, 2s);
    addPaddle(body, "V8_Fish4_Wing_2.png", {158, 73}, {0, 1}, 20, 1.5s);
    return lips;
}

Sprite* dressFish5(Sprite* body) {
    body->add<Sprite>("V8_Fish5_WhitePart.png", {48, 159}, {.z = kBehind});
    body->add<Sprite>("V8_Fish5_EyeBall_1.png", {45, 159}, {.z = kBehind});
    body->add<Sprite>("V8_Fish5_EyeBall_2.png", {110, 151});
    auto* lips = body->add<Sprite>("V8_Fish5_Lips_1.png", {41, 74});
    addLeaningFin(body, "V8_Fish5_Back_Wing.png", {221, 120}, {0, 0.5}, -30, 2s);
    addPaddle(body, "V8_Fish5_Wing_1.png", {125, 42}, {0, 0.5}, 15, 2s);
    addPaddle(body, "V8_Fish5_Wing_2.png", {45, 32}, {0, 1}, 20, 1s, kBehind);
    addLeaningFin(body, "V8_Fish5_Wing_3.png", {133, 193}, {0, 1}, -20, 1.5s);
    return lips;
}

// The two ends of a fish's swim. The time is for one crossing, so a larger value means a slower
// fish: 2600 units in 40s is 65 a second, in 60s only about 43.
struct Course {
    Point out, back;
    Time eachWay;
};
// Entry 0 belongs to fish 1, and so on. In each course one end has a negative x and the other a
// positive one; swimTo and GermsMove tell left from right by that sign alone.
constexpr std::array<Course, 5> kCourses{{{{-100, -251}, {2500, -251}, 40s},
                                          {{2600, -273}, {-100, -270}, 45s},
                                          {{-100, -235}, {2600, -235}, 35s},
                                          {{2600, -253}, {-100, -253}, 50s},
                                          {{-100, -207}, {2500, -207}, 60s}}};

/// Swims to one bank or the other, and turns about there.
Action swimTo(Point bank, Time duration) {
    // The fish are drawn facing left, so after reaching the left bank the scale becomes -1 to face
    // right, and after the right bank it goes back to 1. The turn takes no time and comes only
    // once the move has ended.
    return sequence(moveTo(duration, bank), scaleTo(0s, {bank.x < 0 ? -1 : 1, 1}));
}

}  // namespace

// Numbers count from 1 as in the picture names, while fish_ counts from 0, hence the `number - 1`.
// The sprites hang on the parent; this class just keeps pointers to them.
Shoal::Shoal(Node* parent) {
    const auto add = [&](int number, Point at, Time breath, Sprite* (*dress)(Sprite*)) {
        auto* body = parent->add<Sprite>(numbered("V8_Fish%d.png", number), at);
        body->run(forever(squash(breath)));
        fish_[number - 1] = {body, dress(body)};
    };
    add(1, {803, -151}, 1.5s, dressFish1);
    add(2, {870, -253}, 1s, dressFish2);
    add(3, {1146, -127}, 1s, dressFish3);
    add(4, {1086, -296}, 1s, dressFish4);
    add(5, {1374, -207}, 1s, dressFish5);
}

// The number runs along with the loop, so the first fish gets "V8_Fish1_Lips_2.png" and the fifth
// "V8_Fish5_Lips_2.png".
void Shoal::smile() {
    for (int number = 1; const Fish& fish : fish_) fish.lips->setPicture(numbered("V8_Fish%d_Lips_2.png", number++));
}

void Shoal::GermsMove() {
    for (size_t index = 0; index < fish_.size(); ++index) {
        const auto& [out, back, eachWay] = kCourses[index];
        // The squash from the constructor never ends by itself. It has to go first, or it would
        // keep working on the scale that swimTo uses for facing.
        fish_[index].body->stopActions();
        // Fish 2 and 4 set off to the right and must be mirrored before their first leg, since
        // swimTo turns a fish only on arrival.
        if (out.x > 0) fish_[index].body->setScale({-1, 1});
        // The first leg starts from wherever the fish hangs but takes the full time: fish 1 covers
        // 903 units from x 803 to -100 in 40s, and later 2600 in the same time.
        fish_[index].body->run(forever(swimTo(out, eachWay), swimTo(back, eachWay)));
    }
}

}  // namespace farm::level08
