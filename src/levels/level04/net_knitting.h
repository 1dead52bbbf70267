#pragma once

#include "levels/kit/knitting_popup.h"
#include "levels/kit/tool_panel.h"
#include "levels/level04/garden.h"

namespace farm::level04 {

/// The girl knits a net, and one like it pops over every fruit.
class NetKnitting final : public KnittingPopup {
public:
    NetKnitting(ToolPanel& panel, RewardPopup& rewards, const Garden& garden);

private:
    void woolChosen(int wool) override;
    void finished() override;

    ToolPanel& panel_;
    const Garden& garden_;
    std::vector<ParticleSystem*> bursts_;
};

}  // namespace farm::level04
