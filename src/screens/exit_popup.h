#pragma once

#include "engine/scene/layer.h"
#include "engine/widgets/button.h"
#include "shared/globals.h"

namespace farm {

/// Asks, over a paused level, whether the child wants to leave it. Its buttons act on the press.
class Exit_PopUp_Ad_View final : public Layer {
public:
    static std::shared_ptr<Exit_PopUp_Ad_View> create() { return make<Exit_PopUp_Ad_View>(); }
    void init() override;

private:
    void Yes_touchEvent(TouchPhase phase);
    void No_touchEvent(TouchPhase phase);
    static void More_touchEvent(TouchPhase phase);
    static void resumeSound();
    void park();
};

}  // namespace farm
