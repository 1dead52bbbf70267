#pragma once

#include "levels/kit/welding_flame.h"
#include "levels/level06/workshop.h"

namespace farm::level06 {

/// The child holds the flame on each of the six cracks until it has closed.
class Welding final : public WorkshopTool {
public:
    /// `done` runs when the welder is home again.
    Welding(Workshop& workshop, std::function<void()> done);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    void weld(Sprite* crack);
    void putDown();

    std::function<void()> done_;
    WeldingFlame flame_{inHand_};
    size_t stepCount_ = 0;
};

}  // namespace farm::level06
