#pragma once

#include "levels/kit/knitting_popup.h"
#include "levels/kit/tool_panel.h"
#include "levels/level05/scarecrow.h"

namespace farm::level05 {

/// The girl knits the scarecrow a jumper. When it has it on, the level ends.
class ClothKnitting final : public KnittingPopup {
public:
    ClothKnitting(ToolPanel& panel, RewardPopup& rewards, Scarecrow& scarecrow);

private:
    void woolChosen(int wool) override;
    void finished() override;

    ToolPanel& panel_;
    Scarecrow& scarecrow_;
    Sprite* clothBack_;
};

}  // namespace farm::level05
