#pragma once

#include "engine/scene/progress_bar.h"
#include "levels/kit/movable.h"
#include "levels/kit/task_popup.h"

namespace farm::level07 {

/// A popup in which the child chooses one of five faces and carves it into the big melon.
class MelonCarving final : public TaskPopup {
public:
    /// `carvedFace` is the face on the melon in the field. `done` runs when the popup has gone.
    MelonCarving(LevelFrame& frame, Sprite* carvedFace, std::function<void()> done);

    void WaterMelonPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void offerFaces();
    void chooseFace(int number);
    void confirmFace();
    void endCarving();
    void showFaceInField();

    Sprite* carvedFace_;
    std::function<void()> done_;
    Sprite* melon_;
    ProgressBar* carving_;
    ParticleSystem* juice_;
    std::vector<Sprite*> faces_;
    Movable knife_;
    Sprite* doneButton_;
    Sprite* arrow_;
};

}  // namespace farm::level07
