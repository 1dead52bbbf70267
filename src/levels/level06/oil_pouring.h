#pragma once

#include "levels/kit/movable.h"
#include "levels/kit/task_popup.h"
#include "levels/level06/workshop.h"

namespace farm::level06 {

/// The close-up in which the child opens the oil can and pours. Its end is the level's.
class OilPouring final : public TaskPopup {
public:
    explicit OilPouring(Workshop& workshop);

    void OilPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void startPour();
    void endPour();
    void putCanAway();
    void endLevel();
    Action lidBackOn(Time duration);

    Workshop& workshop_;
    Movable can_;
    Sprite* lid_;
    Sprite* stream_;
};

/// The child carries the oil bottle to the engine, which opens the popup.
class OilBringing final : public WorkshopTool {
public:
    OilBringing(Workshop& workshop, OilPouring& popup);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;

    OilPouring& popup_;
};

}  // namespace farm::level06
