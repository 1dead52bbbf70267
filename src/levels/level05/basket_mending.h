#pragma once

#include "levels/kit/painting_popup.h"
#include "levels/kit/tool_panel.h"
#include "levels/level05/scarecrow.h"

namespace farm::level05 {

/// The scarecrow's head from close up: the child wipes it, hammers out two dents and then paints it.
class BasketMending final : public PaintingPopup {
public:
    BasketMending(ToolPanel& panel, RewardPopup& rewards, Scarecrow& scarecrow);

    void DrawPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    static constexpr int kTissue = 1, kHammer = 2;

    struct PopupTool {
        Sprite* icon;
        Sprite* inHand;
    };

    bool startsStroke(Point finger) const override { return basket_->contains(finger); }
    void finished(const std::shared_ptr<Sprite>& picture) override;

    const PopupTool& tool() const { return popupToolIndex_ == kTissue ? tissue_ : hammer_; }
    void wipe();
    void changeToHammer();
    void hammerOut(Sprite* dent);
    void endDent(Sprite* dent);
    void offerColours();
    /// The tool in hand flies to where it was taken, and is its icon again.
    void sendToolBack();

    ToolPanel& panel_;
    Scarecrow& scarecrow_;
    Sprite* basket_;
    std::array<Sprite*, 2> dents_{};
    Sprite* dirt_;
    PopupTool tissue_{}, hammer_{};
    int popupToolIndex_ = kTissue;
    bool held_ = false;
    Point takenAt_;
    size_t dentsMended_ = 0;
};

}  // namespace farm::level05
