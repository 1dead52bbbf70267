#pragma once

#include "levels/kit/task_popup.h"
#include "levels/kit/thumbnails.h"

namespace farm {

/// A popup in which the child chooses a wool, which sets `WhichHorseCloth`, and then rubs until the girl has knitted.
class KnittingPopup : public TaskPopup {
public:
    void ClothPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    KnittingPopup(LevelFrame& frame, std::string_view clothPicture, RewardPopup& rewards, int rewardGroup);

    /// What is being knitted. Its scale is the progress.
    Sprite* cloth() const { return popupCloth_; }

    /// Dresses the cloth, and whatever else follows the choice, in wool 1 to 7.
    virtual void woolChosen(int wool) = 0;
    /// The popup has gone.
    virtual void finished() = 0;

private:
    void confirmWool();
    void offerHands();
    void stopKnitting();

    Sprite* popupCloth_;
    Sprite* knitHand1_;
    Sprite* knitHand2_;
    Sprite* woolBall_;
    std::optional<ThumbnailStrip> wools_;
    Sprite* doneButton_;
    std::array<Sprite*, 2> hints_{};
    bool knitting_ = false;
    bool handsMoving_ = false;
};

}  // namespace farm
