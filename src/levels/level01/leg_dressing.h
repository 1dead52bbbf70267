#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/movable.h"
#include "levels/kit/task_popup.h"
#include "levels/level01/dog.h"
#include "levels/level01/popup_tool.h"

namespace farm::level01 {

/// The dog's leg from close by: the child creams two spots of the wound, and then sticks five plasters on it.
class LegDressing final : public TaskPopup {
public:
    /// The rings are the level layer's. `gone` runs when the popup has left.
    LegDressing(LevelFrame& frame, Dog& dog, HintRings& hintRings, std::function<void()> gone);

    void DogLegPopupOpen();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void openTube();
    void closeTube(Time duration);
    void cream(Sprite* spot);
    void countSpot();
    void bringInPlasters();
    Sprite* outline() const { return outlines_[plasterStage_ - 1]; }
    void stickPlaster();

    Dog& dog_;
    HintRings& hintRings_;
    std::function<void()> gone_;
    std::vector<Sprite*> spots_;  // Ready until creamed
    std::vector<Sprite*> outlines_;
    Movable tube_;
    Sprite* squirt_;
    Sprite* cap_;
    Sprite* pack_;
    Movable plaster_;
    int stepCounter_ = 0;   // spots creamed
    int plasterStage_ = 1;  // the outline to be covered next
};

/// Tool 4.
class Plaster final : public PopupTool {
public:
    Plaster(ToolPanel& panel, Dog& dog, HintRings& hintRings);

private:
    void arrived() override;

    const Dog& dog_;
    LegDressing popup_;
};

}  // namespace farm::level01
