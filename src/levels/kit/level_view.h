#pragma once

#include "levels/kit/level_frame.h"

namespace farm {

/// The root layer of a level. Its frame, which it owns and builds before anything else of the level, hears every
/// touch; the back key asks whether to leave the game.
class LevelView : public Layer {
public:
    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

protected:
    LevelFrame frame_{*this};
};

}  // namespace farm
