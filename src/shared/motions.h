#pragma once

#include "engine/engine.h"
#include "shared/globals.h"

// The ways in which things move all over the farm.
namespace farm {

/// Without end: to `away` and back to `rest`, each in `half`.
inline Action pulse(Scale away, Scale rest = 1, Time half = 0.5s) {
    return forever(scaleTo(half, away), scaleTo(half, rest));
}

/// Without end: a little wider and lower, and back.
inline Action breathe(Time half) { return pulse({1.02, 0.98}, 1, half); }

/// Once: to `away` and back to `rest`, like a button under a finger.
inline Action press(Time half, Scale away = 0.9, Scale rest = 1) {
    return sequence(scaleTo(half, away), scaleTo(half, rest));
}

/// Once: tall, wide, and at rest again.
inline Action squash(Time third = 0.15s, Scale tall = {0.98, 1.05}) {
    return sequence(scaleTo(third, tall), scaleTo(third, {tall.y, tall.x}), scaleTo(third, 1));
}

/// Once: turns by `degrees` and back.
inline Action swing(float degrees, Time half) { return sequence(rotateBy(half, degrees), rotateBy(half, -degrees)); }
inline Action wiggle(int times, float degrees, Time half) { return repeat(times, swing(degrees, half)); }

/// Once: swings to one side, then to the other.
inline Action wobble(float degrees, Time quarter) {
    return sequence(swing(degrees, quarter), swing(-degrees, quarter));
}

/// Once: moves by `step` and back.
inline Action sway(Point step, Time half) { return sequence(moveBy(half, step), moveBy(half, -step)); }

/// An eyeball looks along `step`, lingers and looks back.
inline Action glance(Point step, Time half = 1s) {
    return sequence(moveBy(half, step), delay(0.5s), moveBy(half, -step));
}

/// Right, left, up or down for 1 to 4.
inline Point direction(int number, float length) {
    const float signedLength = number % 2 == 1 ? length : -length;
    return number <= 2 ? Point{signedLength, 0} : Point{0, signedLength};
}

/// Without end: an eyelid shows for a moment and then stays hidden for `open`.
inline Action blink(Time open) { return forever(show(), delay(0.1s), hide(), delay(open)); }

/// Without end: a dog's tail.
inline Action wag() { return forever(delay(2s), repeat(4, sequence(rotateTo(0.2s, 4), rotateTo(0.2s, 0)))); }

/// Without end: a frame animation.
inline Action loopFrames(const std::vector<std::string>& frames, Time perFrame) {
    return repeatForever(animate(frames, perFrame));
}

}  // namespace farm
