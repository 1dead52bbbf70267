#pragma once

#include "engine/widgets/particle_system.h"
#include "levels/kit/movable.h"
#include "levels/level02/tool_task.h"

namespace farm::level02 {

/// The child steers a brush up the winding pipe to the bird that blocks it. Touching a wall sends the brush back.
class ChimneySweeping final : public ToolTask {
public:
    ChimneySweeping(Room& room, ToolPanel& tools);

    void FirePopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void showTheWay();
    void reachBird();
    void dropEgg();
    void lightFire();

    Sprite* egg_;
    Sprite* bird_;
    Sprite* ghost_;
    Movable brush_;
    ParticleSystem* twinkles_;
    std::vector<Rect> walls_;
};

}  // namespace farm::level02
