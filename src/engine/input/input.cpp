/*
 * Filters touches to one finger, clamps them to the picture and queues them; `dispatch` then
 * drains the queue into the scene's nodes, up to the end of a touch. A Began picks its listeners
 * from front to back, and the later phases go to those same nodes, held weakly so that one that
 * has gone is skipped.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/view.h"
#include "engine/scene/draw_order.h"

namespace engine {

void Input::touch(TouchPhase phase, std::int64_t finger, Point pixel) {
    // A Began is refused while a finger is down, any other phase unless it comes from that finger:
    // with finger 1 down, finger 2 is ignored.
    if (phase == TouchPhase::Began ? finger_.has_value() : finger_ != finger) return;
    finger_ = phase == TouchPhase::Began || phase == TouchPhase::Moved ? std::optional(finger) : std::nullopt;
    // A mouse can leave the picture, which no finger can, and a finger can touch the bars beside it: neither must reach
    // what is parked out there.
    const Rect picture = view().picture();
    lastPixel_ = {std::clamp(pixel.x, picture.left(), picture.right()),
                  std::clamp(pixel.y, picture.bottom(), picture.top())};
    // Only a move at the very end of the queue is replaced, so a Began or Ended keeps its place
    // and its pixel.
    if (phase == TouchPhase::Moved && !events_.empty() && events_.back().phase == TouchPhase::Moved) events_.pop_back();
    events_.push_back({phase, lastPixel_});
}

void Input::cancelTouch() {
    if (finger_) touch(TouchPhase::Cancelled, *finger_, lastPixel_);
}

void Input::dispatch(Node& scene) {
    // The next touch waits for the next frame, which may well show another scene.
    for (bool lifted = false; !lifted && !events_.empty(); events_.pop_front()) {
        deliver(events_.front(), scene);
        lifted = events_.front().phase == TouchPhase::Ended || events_.front().phase == TouchPhase::Cancelled;
    }
    // The list is emptied before the handlers run, so a key that one of them reports waits for the
    // next call.
    for (const int key : std::exchange(keys_, {}))
        for (const auto& node : frontToBack(scene))
            if (enabled_) node->onKeyReleased(key);
}

void Input::deliver(const Event& event, Node& scene) {
    touch_.location = view().toScene(event.pixel);
    touch_.cancelled = event.phase == TouchPhase::Cancelled;
    if (event.phase == TouchPhase::Began) {
        touch_.start = touch_.location;
        listeners_.clear();
        for (const auto& node : frontToBack(scene)) {
            if (!enabled_ || !node->onTouchesBegan(touch_)) continue;
            listeners_.push_back(node);
            if (node->swallowsTouches()) break;
        }
        return;
    }
    const auto handler = event.phase == TouchPhase::Moved   ? &Node::onTouchesMoved
                         : event.phase == TouchPhase::Ended ? &Node::onTouchesEnded
                                                            : &Node::onTouchesCancelled;
    for (const auto& listener : listeners_)
        if (const auto node = listener.lock(); node && enabled_) (*node.*handler)(touch_);
}

}  // namespace engine
