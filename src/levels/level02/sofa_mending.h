#pragma once

#include "levels/kit/nail_bowl.h"
#include "levels/kit/task_popup.h"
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
    void fitLeg();
    void bringHammer();
    void strikeNailInReach();
    void endHammering(const Sprite* spot);

    Room& room_;
    std::function<void()> done_;
    Sprite* seat_;
    Sprite* seatArrow_;
    std::vector<Sprite*> spots_;  // Ready until struck
    std::optional<NailBowl> bowl_;
    Movable leg_, hammer_;
    size_t nailsHammered_ = 0;
};

}  // namespace farm::level02
