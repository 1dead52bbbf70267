#pragma once

#include <array>

#include "levels/kit/movable.h"
#include "levels/kit/task_popup.h"

namespace farm::level05 {

/// The broken machine from close up: the child fits a new handle, and then plugs in its two wires.
class MachineMending final : public TaskPopup {
public:
    /// `mended` runs when the popup has gone.
    MachineMending(LevelFrame& frame, std::function<void()> mended);

    void MachinePopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    struct Wire {
        Sprite* picture;
        Sprite* grip;  // this and the socket are unseen boxes
        Sprite* socket;
        ParticleSystem* sparks;
    };

    void fitHandle();
    void offerWire(int wire);
    void plugWire();

    std::function<void()> mended_;
    Sprite* hitPoint_;
    Sprite* fixedHandle_;
    Sprite* brokenHandle_;
    Movable newHandle_;
    std::array<Wire, 2> wires_{};
    Sprite* hintHand_;
    std::optional<int> looseWire_;  // the one whose turn it is
    bool wireHeld_ = false;
};

}  // namespace farm::level05
