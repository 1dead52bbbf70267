#pragma once

#include "engine/scene/progress_bar.h"
#include "levels/level06/workshop.h"

namespace farm::level06 {

/// A pump that the child carries to the arrow, where it is set up, and then works by tapping its handle.
class Pumping : public WorkshopTool, public Activity {
public:
    void touchBegan(const Touch& touch) override;

protected:
    struct Pump {
        std::string_view icon, body, shadow, handle;
        Point home, bodyAt, handleAt, arrowAt, tapHintAt;
        int strokes;
    };

    Pumping(Workshop& workshop, const Pump& pump);

    virtual void strokeBegan() {}
    /// For every stroke but the last, counted from 1.
    virtual void strokeEnded(int /*stroke*/) {}
    virtual void lastStrokeEnded() = 0;
    /// The pump goes off to the right, and the next tool has its turn.
    void leave(Point handleTo, Point sparkleAt);

    Sprite* const handle_;
    Sprite* const body_;

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void countStroke();

    Pump pump_;
    int stepCount_ = 0;
};

/// Two strokes draw the puddle up into the pump's gauge.
class OilPumping final : public Pumping {
public:
    explicit OilPumping(Workshop& workshop);

private:
    void strokeBegan() override;
    void lastStrokeEnded() override;

    ProgressBar* gauge_;
};

/// Five strokes fill the flat tyre.
class TyrePumping final : public Pumping {
public:
    explicit TyrePumping(Workshop& workshop);

private:
    void release() override;
    void strokeEnded(int stroke) override;
    void lastStrokeEnded() override;
};

}  // namespace farm::level06
