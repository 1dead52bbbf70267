#pragma once

#include "levels/kit/leaf_popup.h"
#include "levels/kit/litter_bin.h"
#include "levels/kit/tool_panel.h"
#include "levels/level07/field.h"

namespace farm::level07 {

/// The magnifier shows the germs on the old melons. When they are caught, the melons go into the bin.
class GermHunt final : public Tool {
public:
    GermHunt(ToolPanel& panel, const Field& field, LitterBin& bin);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    void clearMelons();

    const Field& field_;
    LitterBin& bin_;
    Sprite* arrow_;
    LeafPopup popup_;
};

}  // namespace farm::level07
