#pragma once

#include "levels/kit/level_frame.h"
#include "platform/native_bridge.h"

namespace farm {

/// The layer of a level. It hands the touches to its frame; a level builds its scene and its steps in `init`.
class Level : public Layer {
public:
    bool onTouchesBegan(const Touch& touch) final {
        frame_.dispatch(&Activity::touchBegan, touch);
        return true;
    }
    void onTouchesMoved(const Touch& touch) final { frame_.dispatch(&Activity::touchMoved, touch); }
    void onTouchesEnded(const Touch& touch) final { frame_.dispatch(&Activity::touchEnded, touch); }
    void onKeyReleased(int key) final {
        if (key == kBackKey) NativeBridge::getInstance().ExitGame();
    }

protected:
    LevelFrame frame_{*this};
};

}  // namespace farm
