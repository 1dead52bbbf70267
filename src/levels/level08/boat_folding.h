#pragma once

#include "levels/kit/task_popup.h"
#include "levels/kit/thumbnails.h"
#include "levels/kit/tool_panel.h"
#include "levels/level08/pond.h"

namespace farm::level08 {

/// A popup in which five taps fold a sheet into a boat, and the child picks its colour. Its launch ends the level.
class BoatFolding final : public TaskPopup {
public:
    BoatFolding(ToolPanel& panel, Pond& pond, RewardPopup& rewards);

    void DrawPopupOpn();
    void touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void showNextFold();
    void fold();
    void offerColours();
    void launch();

    ToolPanel& panel_;
    Sprite* floatingBoat_;
    Sprite* sheet_;
    Sprite* colouredBoat_;
    std::optional<ThumbnailStrip> colours_;
    Sprite* doneButton_;
    Sprite* hintHand_;
    std::vector<std::shared_ptr<Texture>> foldedSheets_;  // ready on the GPU before the first fold
    int folds_ = 0;
};

/// The last icon of the panel. It is never held: a touch spends it and opens the popup.
class Paper final : public Tool {
public:
    Paper(ToolPanel& panel, BoatFolding& folding)
        : Tool(panel, {"V8_Pnl_Paper.png", {}, {121, 146}}), folding_(folding) {}

private:
    void pickUp(Point finger) override;

    BoatFolding& folding_;
};

}  // namespace farm::level08
