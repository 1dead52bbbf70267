#pragma once

#include "levels/kit/painting_popup.h"

namespace farm::level01 {

/// The nest from close by, where the child paints the egg.
class NestPopup final : public PaintingPopup {
public:
    /// Is given the painting when the popup has left; null if it could not be saved or read back.
    using Painted = std::function<void(const std::shared_ptr<Sprite>&)>;

    NestPopup(LevelFrame& frame, RewardPopup& rewards, Painted painted);

    void EggPopupOpn();

private:
    bool startsStroke(Point finger) const override { return egg_->contains(finger); }
    void finished(const std::shared_ptr<Sprite>& picture) override { painted_(picture); }

    Painted painted_;
    Sprite* egg_;
};

/// The egg in the yard. A tap on it opens the nest popup, and afterwards it wears what was painted there.
class EggPainting final : public Activity {
public:
    EggPainting(LevelFrame& frame, RewardPopup& rewards, std::function<void()> done);

    void start();
    void touchBegan(const Touch& touch) override;

private:
    void wear(const std::shared_ptr<Sprite>& picture);

    LevelFrame& frame_;
    std::function<void()> done_;
    Sprite* egg_;
    Node* eggClip_;
    Sprite* nest_;
    Sprite* hintHand_;
    NestPopup popup_;
};

}  // namespace farm::level01
