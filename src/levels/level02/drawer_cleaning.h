#pragma once

#include "engine/widgets/particle_system.h"
#include "levels/kit/hints.h"
#include "levels/kit/movable.h"
#include "levels/kit/task_popup.h"
#include "levels/level02/room.h"

namespace farm::level02 {

/// The child pulls the drawer open, wipes one stain and sprays another, and pushes it shut again.
class DrawerCleaning final : public TaskPopup {
public:
    /// `done` runs when the popup has gone.
    DrawerCleaning(LevelFrame& frame, Room& room, HintRings& rings, std::function<void()> done);

    void DrawerPopupOpen();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void offerDrawer();
    void tapDrawer();
    void pullOpen();
    void pushShut();
    void wipe();
    void spray();
    /// Returns whether the tool was picked up.
    bool pickUp(Movable& tool, const Touch& touch, Point ringAt);
    void release(Movable& tool);
    /// The dirt is gone and the tool leaves; then `next`.
    void endScrubbing(Movable& tool, Sprite* dirt, std::function<void()> next);

    Room& room_;
    HintRings& hintRings_;
    std::function<void()> done_;
    Sprite* front_;
    Sprite* dust_;
    Sprite* stain_;
    Sprite* knobHand_ = nullptr;  // from the opening on, which is when it starts to tap
    Movable towel_, spray_;
    ParticleSystem* suds_;
    Sprite* cloud_;
    bool drawerCleaned_ = false;
};

}  // namespace farm::level02
