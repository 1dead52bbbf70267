#pragma once

#include "levels/level06/workshop.h"

namespace farm::level06 {

/// A tap on the broken mirror puts a new one in its place.
class MirrorChanging final : public Activity {
public:
    MirrorChanging(Workshop& workshop, std::function<void()> done) : workshop_(workshop), done_(std::move(done)) {}

    void start();
    void touchBegan(const Touch& touch) override;

private:
    Workshop& workshop_;
    std::function<void()> done_;
};

}  // namespace farm::level06
