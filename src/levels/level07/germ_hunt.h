#pragma once

#include "levels/kit/arrow_tool.h"
#include "levels/kit/leaf_popup.h"
#include "levels/kit/litter_bin.h"
#include "levels/level07/field.h"

namespace farm::level07 {

/// The magnifier shows the germs on the old melons. When they are caught, the melons go into the bin.
class GermHunt {
public:
    GermHunt(ToolPanel& panel, const Field& field, LitterBin& bin);

private:
    PopupOpener magnifier_;
    LeafPopup popup_;
};

}  // namespace farm::level07
