#pragma once

#include "levels/kit/level_frame.h"

namespace farm {

/// A close-up that comes down over the level, on a veil, and has all touches to itself until it has gone again.
class TaskPopup : public Activity {
protected:
    explicit TaskPopup(LevelFrame& frame);

    Sprite* add(std::string_view picture, Point at, const Setup& setup = {}) {
        return layer_->add<Sprite>(picture, at, setup);
    }
    /// The wooden frame, over what has been added so far.
    Sprite* addBox() { return add("Popup_Box.png", kMiddle); }
    /// The button on the frame's corner that ends the task; hidden at first.
    Sprite* addCornerButton(std::string_view picture);

    /// A part of the popup that is to hear its touches too.
    void include(Activity& part) { activities_.push_back(&part); }

    /// Comes down; on arrival the veil fades in and `arrived` runs.
    void open(std::function<void()> arrived = [] {});
    /// The usual end: the level is held for 2 s, the veil fades, and the popup goes back up with its sound.
    void close(std::function<void()> gone);
    /// The corner button gives way under the finger, and then the popup closes.
    void closeBy(Sprite* cornerButton, std::function<void()> gone);
    /// Only goes back up.
    void slideAway(std::function<void()> gone);
    /// Called at the moment when `close` sends the popup up.
    virtual void leaving() {}

    LevelFrame& frame_;
    Layer* const layer_;
    Sprite* const veil_;

private:
    std::vector<Activity*> activities_{this};
};

}  // namespace farm
