#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/action.h"

namespace engine {

// Changes over time. One that goes "to" something reads its start when it begins and ends exactly on its target.
// Moves and jumps add their displacement, so several on one node combine.
Action moveTo(Time duration, Point target);
Action moveBy(Time duration, Point step);
/// One hop of the given height on the way.
Action jumpTo(Time duration, Point target, float height);
Action jumpBy(Time duration, Point step, float height);
Action scaleTo(Time duration, Scale target);
/// Takes the shorter way round.
Action rotateTo(Time duration, float degrees);
Action rotateTo(Time duration, float degreesX, float degreesY);
Action rotateBy(Time duration, float degrees);
Action fadeTo(Time duration, int opacity);
Action delay(Time duration);

// For sprites only.
Action tintTo(Time duration, Color target);
/// Leaves the last frame showing.
Action animate(const std::vector<std::string>& frames, Time perFrame);
Action flipY(bool flipped);
/// For progress bars only.
Action progressFromTo(Time duration, float fromPercent, float toPercent);

// Steps that take no time.
Action call(std::function<void()> function);
Action place(Point position);
Action show();
Action hide();
Action sound(std::string effect);

Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest takes.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action repeatForever(Action action);

template <std::same_as<Action>... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
Action together(Actions... parts) {
    return together(listOf(std::move(parts)...));
}

/// The steps in sequence, over and over.
template <std::same_as<Action>... Actions>
Action forever(Actions... steps) {
    return repeatForever(sequence(std::move(steps)...));
}

// Easings. Around a group, they ease each of its changes.
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action elasticOut(Action action);

}  // namespace engine
