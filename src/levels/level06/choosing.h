#pragma once

#include "levels/kit/thumbnails.h"
#include "levels/level06/workshop.h"

namespace farm::level06 {

/// A list of eight that takes the place of a page of tools on the side panel. The child chooses from it as often as
/// it likes, and ends with the Done button.
class Choosing : public Activity {
public:
    /// The current tool and the one before it make way, and the list rolls by.
    void open();

    void touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    Choosing(Workshop& workshop, std::string_view pictures, RewardPopup& rewards, int rewardGroup);

    /// The level is held for 1.5 s from now.
    virtual void chosen(int number, const Touch& tap) = 0;
    virtual void donePressed() {}
    /// The Done button has gone.
    virtual void finished() = 0;

    Workshop& workshop_;
    LevelFrame& frame_;
    Thumbnails thumbnails_;
    Sprite* const doneButton_;
};

}  // namespace farm::level06
