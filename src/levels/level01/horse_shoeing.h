#pragma once

#include "levels/kit/nail_bowl.h"
#include "levels/kit/task_popup.h"

namespace farm::level01 {

/// The horseshoe from close by: the child sets eight nails into it, in order, and then hammers them in, in any order.
class HorseShoeing final : public TaskPopup {
public:
    /// `gone` runs when the popup has left.
    HorseShoeing(LevelFrame& frame, std::function<void()> gone);

    void StuffPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void bringHammer();
    void strike(Sprite* nail);
    void countDriven(const Sprite* nail);

    std::function<void()> gone_;
    std::vector<Sprite*> holeNails_;  // Ready until struck
    std::optional<NailBowl> bowl_;
    Movable hammer_;
    int nailsDriven_ = 0;
    int hitCount_ = 1;  // the picture of the nail that is being struck
};

}  // namespace farm::level01
