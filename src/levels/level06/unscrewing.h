#pragma once

#include "levels/level06/workshop.h"

namespace farm::level06 {

/// The drill takes the six screws out of the wheels, one for each time that it is picked up.
class Unscrewing final : public WorkshopTool {
public:
    Unscrewing(Workshop& workshop, std::function<void()> done);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void takeOut(Sprite* screw);
    void drillBack();

    std::function<void()> done_;
    size_t stepCount_ = 0;
};

}  // namespace farm::level06
