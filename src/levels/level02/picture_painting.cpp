/*
 * Sets up the painting popup for one sheet, decides where strokes may start and run, and hangs the
 * result in the room.
 */
#include "levels/level02/picture_painting.h"

namespace farm::level02 {

PicturePainting::PicturePainting(LevelFrame& frame, Room& room, RewardPopup& rewards, std::function<void()> done)
    : PaintingPopup(frame, "ColorPhoto.png"), room_(room), done_(std::move(done)) {
    add("V2_PopupWhitePart.png", kMiddle);
    addCanvas();
    addControls(rewards);
}

void PicturePainting::ColorPopupOpn() {
    colours().applyLocks();
    open([this] { colours().present(); });
}

void PicturePainting::touchBegan(const Touch& touch) {
    PaintingPopup::touchBegan(touch);
    // The strip reaches up over the sheet, and must not scroll along with a stroke.
    colours().scroll()->setTouchEnabled(!stroking());
}

void PicturePainting::touchEnded(const Touch& touch) {
    // Asked before the base class ends the touch, since that may change the answer.
    if (stroking()) colours().scroll()->setTouchEnabled(true);
    PaintingPopup::touchEnded(touch);
}

bool PicturePainting::startsStroke(Point finger) const { return Rect{{242, 196}, {600, 300}}.contains(finger); }

// Wider than the starting area, which spans x 242 to 842 and y 196 to 496: at x 880 a stroke can
// go on but not begin.
bool PicturePainting::paintsAt(Point finger) const {
    return finger.x > 238 && finger.x < 906 && finger.y > 166 && finger.y < 519;
}

void PicturePainting::finished(const std::shared_ptr<Sprite>& picture) {
    frame_.celebrate(*room_.whiteFrame, {-14, 14});
    // Without a picture the frame stays as it is, and the level still moves on.
    if (picture) room_.whiteFrame->add(picture, {140, 43}, {.z = 10, .scale = {0.4, 0.35}});
    done_();
}

}  // namespace farm::level02
