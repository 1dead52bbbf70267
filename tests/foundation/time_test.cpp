/*
 * Steps a scene through time and checks when its actions end, in which order their call-backs run
 * and what they leave on the nodes. The log collects what note() and the timer write. A frame is a
 * sixtieth of a second, so a delay of 0.1 s takes six.
 */
#include "foundation/stage.h"

namespace farm {
namespace {

using Actions = Stage;

TEST_F(Actions, EqualTimesEndInOneFrameInTheOrderOfStarting) {
    auto* lock = scene->add<Node>();
    auto* icon = scene->add<Node>({}, {.opacity = 0});
    // Both nodes finish at 0.8 s, in frame 48. The lock starts second although it was added first,
    // so its 255 must land after the fade's 254.
    icon->run(delay(0.3s), fadeTo(0.5s, 254));
    lock->run(delay(0.8s), call([&] { icon->setOpacity(255); }));

    frames(47);
    EXPECT_TRUE(icon->busy() && lock->busy());
    frames(1);
    EXPECT_FALSE(icon->busy() || lock->busy());
    EXPECT_EQ(icon->opacity(), 255);
}

TEST_F(Actions, ALongFrameCrossesEveryCallBackAndCarriesTheRest) {
    scene->run(repeat(3, sequence(delay(0.1s), note("tick"))), together(delay(0.1s), delay(0.2s)), note("both"),
               moveBy(1s, {100, 0}));
    // The ticks use 0.3 s and the group its longer 0.2 s, which leaves 0.25 s for a quarter of the
    // move.
    runtime().update(0.75s);
    EXPECT_THAT(log, ElementsAre("tick", "tick", "tick", "both"));
    EXPECT_FLOAT_EQ(scene->position().x, 25);
}

TEST_F(Actions, MovesAddUpAndALoneOneEndsExactlyOnItsTarget) {
    auto* crowded = scene->add<Node>();
    crowded->run(moveTo(1s, {100, 0}));
    crowded->run(jumpBy(0.5s, {0, 30}, 50));
    // It starts so far away that adding up float steps would miss the target by a rounding error.
    auto* alone = scene->add<Node>({100000, 0.1});
    alone->run(backOut(together(moveTo(0.7s, {0.3, 17.7}), scaleTo(0.7s, 0.9), rotateBy(0.7s, 10))));

    frames(30);
    EXPECT_GT(alone->rotation(), 10);  // The easing overshoots in every part of the group.
    EXPECT_LT(alone->position().x, 0);
    frames(30);
    EXPECT_LT(distance(crowded->position(), {100, 30}), 0.01);
    EXPECT_EQ(alone->position(), Point(0.3, 17.7));
    EXPECT_EQ(alone->scale(), Scale(0.9));
}

TEST_F(Actions, WhatTakesNoTimeCannotSpin) {
    int trips = 0, laps = 0;
    // One trip comes from the direct call below and one from each of the five frames.
    const std::function<void()> setOut = [&] {
        ++trips;
        scene->run(moveTo(0s, {}), call(setOut));
    };
    setOut();
    scene->run(forever(call([&] { ++laps; })));
    frames(5);
    EXPECT_EQ(trips, 6);
    EXPECT_EQ(laps, 5);
}

TEST_F(Actions, ACallBackMayStopItsOwnNodeAndOthers) {
    auto* stopper = scene->add<Node>();
    auto* victim = scene->add<Node>();
    // The stop comes before both notes, yet leaves the node's timer running.
    stopper->run(together(sequence(call([&] { stopper->stopActions(); }), note("stopped")), note("sibling")));
    stopper->after(0s, [&] { log.emplace_back("timer"); });
    scene->run(call([&] { victim->stopActions(); }));
    victim->run(note("victim"));
    frames(2);
    EXPECT_THAT(log, ElementsAre("timer"));
}

TEST_F(Actions, AnAnimationLeavesItsLastFrameAndItsSize) {
    auto* sprite = scene->add<Sprite>("Dummy.png");
    sprite->run(animate({"Dummy.png", "Particle_Glow.png"}, 0.1s));
    frames(5);
    EXPECT_EQ(sprite->picture(), "Dummy.png");
    frames(30);
    EXPECT_EQ(sprite->picture(), "Particle_Glow.png");
    EXPECT_EQ(sprite->size(), Size(64, 64));
}

TEST_F(Actions, TimeStandsStillInACoveredOrPausedScene) {
    // The push comes after six frames. Neither the 54 covered frames nor the 60 paused ones may
    // count towards the second delay.
    scene->run(delay(0.1s), call([] { scenes().push(std::make_shared<Scene>()); }), delay(0.1s), note("back"));
    frames(60);
    scenes().pop();
    scenes().setPaused(true);
    frames(60);
    EXPECT_EQ(scenes().running(), scene.get());
    scenes().setPaused(false);
    frames(5);
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    EXPECT_THAT(log, ElementsAre("back"));
}

TEST_F(Actions, ReplacingFromACallBackEndsCoveredScenesToo) {
    // The test keeps no owner of the old scene, so the weak pointer expires once the stack lets
    // go.
    const std::weak_ptr<Scene> covered = std::exchange(scene, std::make_shared<Scene>());
    scenes().push(scene);
    scene->run(call([] { scenes().replace(std::make_shared<Scene>()); }), note("same frame"), delay(0.1s),
               note("later"));
    frames(20);
    EXPECT_THAT(log, ElementsAre("same frame"));
    EXPECT_TRUE(covered.expired());
}

}  // namespace
}  // namespace farm
