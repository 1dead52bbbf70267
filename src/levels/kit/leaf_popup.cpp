/*
 * Shows a leaf with wandering germs and closes once all have been caught. `germs_` moves them and
 * finds the one under a touch, while the popup handles the look of a catch.
 */
#include "levels/kit/leaf_popup.h"

namespace farm {

LeafPopup::LeafPopup(LevelFrame& frame, std::string_view leafPicture, std::span<const Germ> germs,
                     std::function<void()> gone)
    : TaskPopup(frame), gone_(std::move(gone)) {
    add(leafPicture, {570, 286});
    for (const Germ& germ : germs) {
        const std::vector<std::string> frames = series(numbered("V4_LeafPop_Germs_%d_%d.png", germ.kind), 1, 2);
        Sprite* sprite = add(frames[0], germ.at);
        sprite->run(loopFrames(frames, 0.5s));
        germs_.add(sprite);
    }
    addBox();
}

void LeafPopup::LeafPopupOpen() {
    germs_.GermsMove();
    open();
}

void LeafPopup::touchBegan(const Touch& touch) {
    Sprite* germ = germs_.catchAt(touch);
    if (!germ) return;
    // The hold lasts as long as the germ's fade, so the next catch must wait for it.
    frame_.hold(0.5s);
    germ->setPicture("V4_LeafPop_Germs_1_3.png");
    germ->run(fadeTo(0.5s, 0));
    if (germs_.allCaught()) close(gone_);
}

}  // namespace farm
