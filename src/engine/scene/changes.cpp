/*
 * Builds the basic actions out of one template, Change, which reads a start value from the node
 * when it begins and then applies a growing share of the change on every advance. The factories
 * differ only in what they read and apply; steps that take no time are changes of duration 0. Time
 * that a change does not need is left to the caller, so that whatever follows can use it in the
 * same frame.
 */
#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/actions.h"
#include "engine/scene/progress_bar.h"

namespace engine {
namespace {

/// `Read` takes from the node what the change starts from; `Apply` shows a share of the change, and last exactly 1.
template <class Read, class Apply>
class Change final : public Step {
public:
    Change(Time duration, Read read, Apply apply)
        : duration_(duration), read_(std::move(read)), apply_(std::move(apply)) {}

    // Starting over here is what lets a repetition run the same object again, from wherever the
    // node is by then.
    void begin(Node& node) override {
        elapsed_ = {};
        start_ = read_(node);
    }

    // With 0.5 s in all, 0.4 s of it elapsed and 0.25 s coming in, it uses 0.1 s and leaves 0.15 s
    // in `time`.
    bool advance(Performance& performance, Time& time) override {
        const Time used = std::min(time, duration_ - elapsed_);
        elapsed_ += used;
        time -= used;
        const bool ended = elapsed_ == duration_;
        // The end bypasses the easing, so the last share is 1 whatever the easing returns there.
        // It also keeps a duration of 0 from being divided by, since such a change ends on its
        // first advance.
        apply_(performance.node, start_, ended ? 1 : easing_(elapsed_.seconds() / duration_.seconds()));
        return ended;
    }

    void ease(Easing easing) override { easing_ = easing; }

private:
    Time duration_, elapsed_;
    Read read_;
    Apply apply_;
    // Handed to `apply_` as an lvalue, so an `apply_` that takes it by reference can keep state in
    // it between frames, as travel does.
    std::invoke_result_t<Read, Node&> start_{};
    Easing easing_ = [](float share) { return share; };
};

Action change(Time duration, auto read, auto apply) {
    return std::make_unique<Change<decltype(read), decltype(apply)>>(duration, std::move(read), std::move(apply));
}

/// A change that does not depend on where it starts.
Action change(Time duration, auto apply) {
    return change(
        duration, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, float share) { apply(node, share); });
}

// `targetFrom` gets the position at the beginning, so a relative move that is repeated goes on
// from where the last one ended.
Action travel(Time duration, float height, auto targetFrom) {
    struct Trip {
        Point from, to;
        Point lastSet, movedByOthers;
    };
    return change(
        duration,
        [=](Node& node) {
            return Trip{node.position(), targetFrom(node.position()), node.position(), {}};
        },
        [=](Node& node, Trip& trip, float share) {
            // Whatever has moved the node since the last frame is kept as an offset. If this trip
            // put it at (5, 0) and it is now at (5, 3), the rest of the trip runs 3 higher, and a
            // target of (10, 0) becomes (10, 3).
            trip.movedByOthers += node.position() - trip.lastSet;
            // 4 * share * (1 - share) is 0 at both ends and 1 halfway: a height of 20 gives 15 at
            // a quarter of the way and 20 at half.
            trip.lastSet =
                lerp(trip.from, trip.to, share) + Point{0, height * 4 * share * (1 - share)} + trip.movedByOthers;
            node.setPosition(trip.lastSet);
        });
}

// An easing may return a share outside 0 to 1, hence the clamp: from 200 to 255 at 1.1 comes to
// 260 and is cut to 255. Without it, the narrowing in tintTo would wrap round.
int blend(int from, int to, float share) {
    return std::clamp(from + static_cast<int>(static_cast<float>(to - from) * share), 0, 255);
}

// Throws std::bad_cast when the node is no sprite, and does so when the action runs, not when it
// is made.
Sprite& asSprite(Node& node) { return dynamic_cast<Sprite&>(node); }
Point anglesOf(Node& node) { return {node.rotation(), node.rotationY()}; }

}  // namespace

Action moveTo(Time duration, Point target) { return jumpTo(duration, target, 0); }
Action moveBy(Time duration, Point step) { return jumpBy(duration, step, 0); }

Action jumpTo(Time duration, Point target, float height) {
    return travel(duration, height, [=](Point) { return target; });
}

Action jumpBy(Time duration, Point step, float height) {
    return travel(duration, height, [=](Point from) { return from + step; });
}

Action scaleTo(Time duration, Scale target) {
    return change(
        duration, [](Node& node) { return node.scale(); },
        [=](Node& node, Scale from, float share) {
            node.setScale({std::lerp(from.x, target.x, share), std::lerp(from.y, target.y, share)});
        });
}

Action rotateTo(Time duration, float degrees) { return rotateTo(duration, degrees, degrees); }

Action rotateTo(Time duration, float degreesX, float degreesY) {
    return change(duration, anglesOf, [=](Node& node, Point from, float share) {
        const auto turned = [&](float start, float end) {
            // The remainder lies between -180 and 180. From 350 to 10 it is -20, so the turn runs
            // from -10, which looks like 350, up to 10. At share 1 it drops out and leaves exactly
            // `end`.
            return end + std::remainder(start - end, 360.F) * (1 - share);
        };
        node.setRotation(turned(from.x, degreesX), turned(from.y, degreesY));
    });
}

// Sets angles counted from the start, without an offset for others as in travel: of two rotations
// running at once on a node, the one advanced last wins.
Action rotateBy(Time duration, float degrees) {
    return change(duration, anglesOf, [=](Node& node, Point from, float share) {
        node.setRotation(from.x + degrees * share, from.y + degrees * share);
    });
}

Action fadeTo(Time duration, int opacity) {
    return change(
        duration, [](Node& node) { return node.opacity(); },
        [=](Node& node, int from, float share) { node.setOpacity(blend(from, opacity, share)); });
}

Action tintTo(Time duration, Color target) {
    return change(
        duration, [](Node& node) { return asSprite(node).tint(); },
        [=](Node& node, Color from, float share) {
            const auto mixed = [&](auto channel) {
                return static_cast<std::uint8_t>(blend(from.*channel, target.*channel, share));
            };
            asSprite(node).setTint({mixed(&Color::red), mixed(&Color::green), mixed(&Color::blue)});
        });
}

Action animate(const std::vector<std::string>& frames, Time perFrame) {
    std::vector<Action> steps;
    for (const std::string& frame : frames) {
        // The texture is loaded when the action is made, and the captured pointer keeps it from
        // being dropped as unused while the action lives.
        steps.push_back(
            change(0s, [texture = textures().load(frame)](Node& node, float) { asSprite(node).setTexture(texture); }));
        // The last frame is followed by its delay too, so 3 frames of 0.1 s take 0.3 s.
        steps.push_back(delay(perFrame));
    }
    return sequence(std::move(steps));
}

Action progressFromTo(Time duration, float fromPercent, float toPercent) {
    return change(duration, [=](Node& node, float share) {
        dynamic_cast<ProgressBar&>(node).setPercent(std::lerp(fromPercent, toPercent, share));
    });
}

Action delay(Time duration) {
    return change(duration, [](Node&, float) {});
}

Action call(std::function<void()> function) {
    // A change of no duration ends on its first advance, so the function runs once for each time
    // the step begins.
    return change(0s, [function = std::move(function)](Node&, float) { function(); });
}

Action place(Point position) { return moveTo(0s, position); }

Action show() {
    return change(0s, [](Node& node, float) { node.show(); });
}

Action hide() {
    return change(0s, [](Node& node, float) { node.hide(); });
}

Action flipY(bool flipped) {
    return change(0s, [=](Node& node, float) { asSprite(node).setFlippedY(flipped); });
}

Action sound(std::string effect) {
    // The audio service is looked up when the step runs, not when it is made.
    return call([effect = std::move(effect)] { audio().playEffect(effect); });
}

}  // namespace engine
