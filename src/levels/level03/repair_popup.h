#pragma once

#include "levels/kit/jigsaw.h"
#include "levels/kit/task_popup.h"

namespace farm::level03 {

/// Something broken in the field, and the close-up in which spare parts are carried from a panel to their places.
class RepairPopup : public TaskPopup {
public:
    /// The damage in the field becomes ready, and a hand taps on it.
    void offer();
    /// Whether the touch is on the damage, which is then no longer on offer.
    bool choose(const Touch& touch);

protected:
    struct Spot {
        std::string_view picture;
        Point at;      // in the game layer
        Point hintAt;  // a point of the scene, on the level layer
        float hintScale;
    };

    /// `done` runs when the repair is finished and the popup has gone.
    RepairPopup(LevelFrame& frame, const Spot& spot, std::function<void()> done);

    Sprite* addPanel() { return add("Popup_BottomPanel.png", {580, 97}); }

    /// Comes down, and the parts spin into view.
    void openWithParts();
    /// A part has reached its target and is used up.
    virtual void fit(int part, Sprite* target) = 0;
    /// Rewards a part, and praises the last. Returns whether it was the last.
    bool countPart(const Sprite* target);
    /// What follows the popup's leaving: a sparkle by the damage (a point of the scene), praise, and `done`.
    std::function<void()> celebrateAt(Point design);

    Sprite* const damage_;
    Sprite* const repairHint_;
    Jigsaw parts_{frame_, layer_, {.lowestY = 55, .heldZ = 10, .droppedZ = 1}, [this](int part, Sprite* target) {
                      fit(part, target);
                  }};

private:
    std::function<void()> done_;
};

}  // namespace farm::level03
