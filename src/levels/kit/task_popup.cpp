/*
 * Moves a close-up between its parking place, 1500 above, and the middle of the level. Opening
 * routes touches to the popup's activities, and closing gives them back only after the slide up.
 */
#include "levels/kit/task_popup.h"

namespace farm {
namespace {

Point parkingPlace() { return centredOrigin() + Point{0, 1500}; }

}  // namespace

TaskPopup::TaskPopup(LevelFrame& frame)
    : frame_(frame),
      layer_(frame.level()->add<Layer>(parkingPlace(), {.z = 11})),
      veil_(add("Transprant.png", kMiddle, {.scale = kVeilScale, .opacity = 0})) {}

Sprite* TaskPopup::addCornerButton(std::string_view picture) {
    Sprite* button = add(picture, {904, 550}, {.hidden = true});
    button->run(forever(backOut(scaleTo(0.8s, 1.1)), backIn(scaleTo(0.5s, 1))));
    return button;
}

void TaskPopup::open(std::function<void()> arrived) {
    frame_.setOpenPopup(activities_);
    audio().playEffect("pop up Window open.mp3");
    frame_.hold(0.6s);
    layer_->run(backOut(moveTo(0.5s, centredOrigin())), call([this] { veil_->run(fadeTo(0.5s, 255)); }),
                call(std::move(arrived)));
}

void TaskPopup::close(std::function<void()> gone) {
    // Covers the whole departure: 0.5 + 0.6 s of veil and 0.5 s of slide make 1.6 s.
    frame_.hold(2s);
    veil_->run(delay(0.5s), fadeTo(0.6s, 0), sound("pop up Window close.mp3"), call([this, gone = std::move(gone)] {
                   leaving();
                   slideAway(gone);
               }));
}

void TaskPopup::closeBy(Sprite* cornerButton, std::function<void()> gone) {
    // A second press during the 0.8 s animation would close twice.
    cornerButton->setOpacity(Inert);
    cornerButton->stopActions();
    cornerButton->run(scaleTo(0.5s, 0.8), scaleTo(0.3s, 1), call([this, gone = std::move(gone)] { close(gone); }));
}

void TaskPopup::slideAway(std::function<void()> gone) {
    // Touches are released before `gone` runs, so a popup that it opens is not cleared again.
    layer_->run(backIn(moveTo(0.5s, parkingPlace())), call([this] { frame_.setOpenPopup({}); }), call(std::move(gone)));
}

}  // namespace farm
