#pragma once

#include "levels/level06/workshop.h"

namespace farm::level06 {

/// The soap and the water pipe both work on the foam, one bubble a move, until enough bubbles are done.
class Washing : public WorkshopTool {
protected:
    using WorkshopTool::WorkshopTool;

    void release() override;

    /// The first bubble at the hit point that has not got this opacity yet, or null.
    Sprite* bubbleShortOf(int opacity) const;
    /// The bubbles that the child has missed get the opacity too, and the step ends.
    void finishWithFoamAt(int opacity);

    int stepCount_ = 0;
};

/// The child rubs foam over the dirt.
class Soaping final : public Washing {
public:
    explicit Soaping(Workshop& workshop);

private:
    void work(Point finger) override;
};

/// The child hoses the foam off.
class Rinsing final : public Washing {
public:
    explicit Rinsing(Workshop& workshop);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
};

}  // namespace farm::level06
