#pragma once

#include <deque>

#include "engine/core/current.h"
#include "engine/scene/node.h"

namespace engine {

/// Collects touches and keys as they come and hands them to the running scene once a frame.
/// One finger counts at a time, and at most one of its moves a frame, whatever the rate of the device.
class Input : public Current<Input> {
public:
    /// `pixel` is in the window's pixels at launch, which the view maps to the scene.
    void touch(TouchPhase phase, std::int64_t finger, Point pixel);
    /// Ends the touch that is under way, if any, without a release.
    void cancelTouch();
    void keyReleased(int key) { keys_.push_back(key); }

    /// The global event switch: while it is off, nothing is delivered.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    void dispatch(Node& scene);
    /// The rest of the touch under way reaches nobody; for when the scene changes.
    void dropListeners() { listeners_.clear(); }

private:
    struct Event {
        TouchPhase phase;
        Point pixel;
    };

    void deliver(const Event& event, Node& scene);

    std::deque<Event> events_;
    std::vector<int> keys_;
    std::optional<std::int64_t> finger_;
    Point lastPixel_;
    Touch touch_;
    std::vector<std::weak_ptr<Node>> listeners_;
    bool enabled_ = true;
};

inline Input& input() { return Input::current(); }

}  // namespace engine
