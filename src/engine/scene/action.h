#pragma once

#include <memory>

#include "engine/core/time.h"

namespace engine {

class Node;
struct Performance;

/// Maps the share of its time that a change has run to the share of the change that shows.
using Easing = float (*)(float);

/// Something that a node does over time. The functions in actions.h make them.
class Step {
public:
    virtual ~Step() = default;

    /// Called right before the first `advance`, and again for every repetition.
    virtual void begin(Node& node) = 0;
    /// Uses up to `time`. Returns true when it has ended, with what is left over in `time`.
    virtual bool advance(Performance& performance, Time& time) = 0;
    virtual void ease(Easing) {}
};

using Action = std::unique_ptr<Step>;

/// An action or a timer under way. Its node owns it; the frame that advances it holds on to it meanwhile.
struct Performance {
    Node& node;
    Action action;
    std::uint64_t number;  // in the order of starting
    bool isTimer;
    bool begun = false;
    bool over = false;
};

}  // namespace engine
