#pragma once

#include "levels/kit/task_popup.h"

namespace farm::level03 {

/// Something broken in the field, and the close-up in which spare parts are carried from a panel to their places.
class RepairPopup : public TaskPopup {
public:
    /// The damage in the field becomes ready, and a hand taps on it.
    void offer();
    /// Whether the touch is on the damage, which is then no longer on offer.
    bool choose(const Touch& touch);

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    struct Spot {
        std::string_view picture;
        Point at;  // in the game layer
        Point hintAt;
        float hintScale;
    };

    /// `done` runs when the repair is finished and the popup has gone.
    RepairPopup(LevelFrame& frame, const Spot& spot, std::function<void()> done);

    Sprite* addPanel() { return add("Popup_BottomPanel.png", {580, 97}); }
    /// Puts a part on the panel that fits `target` only. Parts are counted from 0, in the order of these calls.
    void addPart(std::string_view picture, Point at, Sprite* target);
    /// A copy of the first part, for `showTheWay`.
    void addGhost(std::string_view picture, Point at);

    /// Comes down, and the parts spin into view.
    void openWithParts();
    /// From when the parts are ready until one is taken, the ghost glides to the first one's place.
    void showTheWay();
    /// A part has reached its target and is used up.
    virtual void fit(int part, Sprite* target) = 0;
    /// The target appears with a turn while the level is held, and settles as `then` runs.
    void screwIn(Sprite* target, std::function<void()> then);
    /// Rewards a part, and praises the last. Returns whether it was the last.
    bool countPart(const Sprite* target);
    /// What follows the popup's leaving: a sparkle in the field, praise, and `done`.
    std::function<void()> celebrateAt(Point spot);

    Sprite* const damage_;
    Sprite* const repairHint_;

private:
    struct Part {
        Sprite* thumb;
        Point home;
        Sprite* target;
    };

    std::function<void()> done_;
    Sprite* popupHit_;
    Sprite* ghost_ = nullptr;
    std::vector<Part> parts_;
    std::optional<int> heldItem_;
    size_t placed_ = 0;
};

/// Something dropped in the wrong place somersaults home while the level is held.
void sendBack(LevelFrame& frame, Sprite* dropped, Point home, std::function<void()> then);

}  // namespace farm::level03
