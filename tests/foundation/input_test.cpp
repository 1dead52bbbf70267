/*
 * Sends touches and keys to the input and checks who hears them, and when. Events wait until
 * frames() delivers them, so the touch tests send, run frames and then read the log that the Ear
 * nodes share, or what a button's handler heard.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/stage.h"
#include "shared/layout.h"

namespace farm {
namespace {

// Writes what it hears to a log it does not own and which must outlive it. Answering true does not
// swallow a touch: ears further back still hear it.
class Ear final : public Node {
public:
    Ear(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    bool onTouchesBegan(const Touch&) override {
        log_.push_back(name_);
        return true;
    }
    void onTouchesMoved(const Touch& touch) override {
        log_.push_back("to " + std::to_string(std::lround(touch.location.x)));
    }
    void onTouchesEnded(const Touch& touch) override { log_.emplace_back(touch.cancelled ? "cut off" : "up"); }
    void onKeyReleased(int) override { log_.emplace_back("key"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class Touches : public Stage {
protected:
    void addEar(const char* name, const engine::Setup& setup = {}) {
        scene->add(std::make_shared<Ear>(name, log), {}, setup);
    }
    static void send(TouchPhase phase, Point at, int finger = 0) { input().touch(phase, finger, view().toPixels(at)); }
};

TEST_F(Touches, GoFrontToBackUntilAButtonSwallowsThem) {
    // Global order beats z, so this ear hears first in spite of z -5.
    addEar("raised", {.z = -5, .globalZ = 1});
    addEar("behind");
    // Invisible, yet it takes the touch at (50, 50) before the ear behind; (200, 50) misses it and
    // reaches all three ears.
    scene->add<Button>("Dummy.png", {50, 50}, {.opacity = 0});
    addEar("front");

    send(TouchPhase::Began, {50, 50});
    frames(1);
    EXPECT_THAT(log, ElementsAre("raised", "front"));

    send(TouchPhase::Cancelled, {50, 50});
    send(TouchPhase::Began, {200, 50});
    log.clear();
    frames(2);
    EXPECT_THAT(log, ElementsAre("cut off", "cut off", "raised", "front", "behind"));
}

TEST_F(Touches, ACutOffTouchEndsAsALiftButTapsNothing) {
    addEar("down");
    std::vector<TouchPhase> heard;
    scene->add<Button>("Dummy.png", {50, 50})->setHandler([&](Button&, TouchPhase phase) { heard.push_back(phase); });
    for (const Point at : {Point{50, 50}, Point{200, 50}}) {
        send(TouchPhase::Began, at);
        frames(1);
        input().cancelTouch();
        frames(1);
    }
    EXPECT_THAT(heard, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    EXPECT_THAT(log, ElementsAre("down", "cut off"));
    EXPECT_FALSE(isTap(Touch{.location = {200, 50}, .start = {200, 50}, .cancelled = true}, *scene));
    EXPECT_TRUE(isTap(Touch{.location = {200, 50}, .start = {200, 50}}, *scene));
}

TEST_F(Touches, OneFingerAndOneMoveAFrame) {
    addEar("down");
    send(TouchPhase::Began, {10, 10});
    for (const int x : {20, 30, 40}) send(TouchPhase::Moved, {x, 10});
    // A second finger is ignored while the first is down. The three moves shrink to the last one,
    // and the new touch waits for the next frame.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) send(phase, {99, 99}, 1);
    send(TouchPhase::Ended, {40, 10});
    send(TouchPhase::Began, {60, 10});
    send(TouchPhase::Moved, {70, 10});
    frames(1);
    EXPECT_THAT(log, ElementsAre("down", "to 40", "up"));
    frames(1);
    EXPECT_THAT(log, ElementsAre("down", "to 40", "up", "down", "to 70"));
}

TEST_F(Touches, AMouseThatLeavesTheWindowStopsAtItsEdge) {
    addEar("down");
    send(TouchPhase::Began, {10, 10});
    for (const int x : {-500, 900}) {
        send(TouchPhase::Moved, {x, 10});
        frames(1);
    }
    // The view is 400 wide: -500 is held at 0 and 900 at 400.
    EXPECT_THAT(log, ElementsAre("down", "to 0", "to 400"));
}

TEST_F(Touches, NothingIsDeliveredWhileTheSwitchIsOffNorKeptForLater) {
    addEar("down");
    input().setEnabled(false);
    send(TouchPhase::Began, {10, 10});
    input().keyReleased(kBackKey);
    frames(1);
    input().setEnabled(true);
    // The press was dropped, so this lift has no touch to end and must stay silent.
    send(TouchPhase::Ended, {10, 10});
    frames(1);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, AScrollViewCoastsToItsEndAndSwallowsNothing) {
    addEar("down");
    auto* list =
        scene->add(std::make_shared<ScrollView>(ScrollView::Direction::Horizontal, Size{400, 100}, Size{700, 100}));
    send(TouchPhase::Began, {390, 50});
    for (int x = 370; x >= 290; x -= 20) {
        send(TouchPhase::Moved, {x, 80});
        frames(1);
    }
    // The drag from 390 to 290 moves the content by -100, and the rise from 50 to 80 is ignored.
    // The furthest offset is 400 - 700 = -300.
    EXPECT_EQ(list->offset(), Point(-100, 0));
    send(TouchPhase::Ended, {290, 80});
    frames(120);
    EXPECT_EQ(list->offset(), Point(-300, 0));
    EXPECT_EQ(log.back(), "up");
}

TEST_F(Touches, BoxesFollowAnchorScaleAndRotation) {
    auto* layer = scene->add<Layer>({10, 0}, {.scale = 0.5});
    auto* sprite = layer->add<Sprite>("Dummy.png", {200, 150},
                                      {.anchor = {{0, 0}}, .scale = {2, 1}, .rotation = 90, .hidden = true});
    const Rect box = sprite->box();
    // The sprite is 30 wide, 60 when scaled, and hangs from its corner at y 150 down to 90.
    EXPECT_LT(distance(box.origin, {200, 90}), 0.01);  // Clockwise, so its length now hangs down.
    EXPECT_NEAR(box.size.height, 60, 0.01);
    EXPECT_EQ(layer->toScene()({200, 150}), Point(210, 150));
    // Scene point (215, 130) is (210, 110) in the layer, which shrinks about its middle (200, 150)
    // and stands 10 to the right. Being hidden does not matter to contains().
    EXPECT_TRUE(sprite->contains(Touch{{215, 130}, {}}));

    sprite->setScale(0);
    EXPECT_FALSE(sprite->contains(sprite->position()) || sprite->box().meets({{}, {400, 300}}));
}

}  // namespace
}  // namespace farm
