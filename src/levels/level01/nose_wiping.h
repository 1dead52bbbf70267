#pragma once

#include "levels/level01/dog.h"
#include "levels/level01/zooming_tool.h"

namespace farm::level01 {

/// Tool 5, the tissue, wipes two drips off the dog's nose. It is the last tool, and sends the side panel away.
class NoseWiping final : public ZoomingTool {
public:
    /// `done` runs when the panel has left.
    NoseWiping(ToolPanel& panel, Camera& camera, Dog& dog, std::function<void()> done);

private:
    void work(Point finger) override;
    void whimper();
    void shrinkIcons();

    Dog& dog_;
    std::function<void()> done_;
    int stepCounter_ = 0;
    EffectId dogVoiceId_ = 0;
};

}  // namespace farm::level01
