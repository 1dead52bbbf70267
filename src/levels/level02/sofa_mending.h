#pragma once

#include "levels/kit/task_popup.h"
#include "levels/level02/movable.h"
#include "levels/level02/room.h"

namespace farm::level02 {

/// The child puts the sofa's leg back, sets two nails and brings the hammer to each.
class SofaMending final : public TaskPopup {
public:
    /// `done` runs when the popup has gone.
    SofaMending(LevelFrame& frame, Room& room, std::function<void()> done);

    void SofaPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    static constexpr int kNails = 2;

    void addBowl();
    void fitLeg();
    void setNail();
    void returnNail();
    void bringHammer();
    void strikeNailInReach();
    void endHammering(const Sprite* spot);
    void sparkleOn(const Sprite* part);

    Room& room_;
    std::function<void()> done_;
    Sprite* seat_;
    Sprite* seatArrow_;
    std::array<Sprite*, kNails> spots_{};
    Sprite* bowl_ = nullptr;
    std::array<Sprite*, kNails> bowlNails_{};
    Movable leg_, nail_, hammer_;
    int nailIndex_ = 0;  // of the next to be set
    int nailsHammered_ = 0;
};

}  // namespace farm::level02
