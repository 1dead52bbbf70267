#pragma once

#include "levels/kit/hints.h"
#include "levels/kit/scissors.h"
#include "levels/level09/stall.h"

namespace farm::level09 {

/// The scissors cut the two pairs of leaves that hang over the awning.
class LeafTrimming final : public Scissors {
public:
    LeafTrimming(ToolPanel& panel, const Stall& stall);

private:
    void cutThrough(size_t clump) override;
    void allCut() override { panel_.nextTool(); }

    const Stall& stall_;
};

/// The tissue wipes two dirty spots away.
class Wiping final : public Tool {
public:
    Wiping(ToolPanel& panel, const Stall& stall, HintRings& rings);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;

    const std::vector<Sprite*>& spots_;
    HintRings& rings_;
};

}  // namespace farm::level09
