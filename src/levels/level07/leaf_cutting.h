#pragma once

#include "levels/kit/litter_bin.h"
#include "levels/kit/scissors.h"
#include "levels/level07/field.h"

namespace farm::level07 {

/// The scissors have two turns, for the front leaves and for the back leaves. What has fallen goes into the bin.
class LeafCutting final : public Scissors {
public:
    LeafCutting(ToolPanel& panel, const Field& field, LitterBin& bin);

private:
    void cutThrough(size_t clump) override;
    void allCut() override;
    void dropFrontLeaves(size_t clump);
    void dropBackLeaves(size_t clump);
    void startBackPass();

    const Field& field_;
    LitterBin& bin_;
    bool backLeafPass_ = false;
};

}  // namespace farm::level07
