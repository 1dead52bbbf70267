#pragma once

#include "levels/kit/painting_popup.h"
#include "levels/level02/room.h"

namespace farm::level02 {

/// The child paints on a white sheet, and the picture is hung in the frame over the fireplace.
class PicturePainting final : public PaintingPopup {
public:
    /// `done` runs when the popup has gone.
    PicturePainting(LevelFrame& frame, Room& room, RewardPopup& rewards, std::function<void()> done);

    void ColorPopupOpn();

    void touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    bool startsStroke(Point finger) const override;
    bool paintsAt(Point finger) const override;
    void leaving() override { room_.camera.zoomOut(); }
    void finished(const std::shared_ptr<Sprite>& picture) override;

    Room& room_;
    std::function<void()> done_;
};

}  // namespace farm::level02
