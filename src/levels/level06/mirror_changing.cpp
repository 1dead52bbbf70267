/*
 * Swaps the broken mirror for the new one on one tap: start() puts up the hint and makes the
 * mirror Ready, and the tap then hands on through done_.
 */
#include "levels/level06/mirror_changing.h"

namespace farm::level06 {

void MirrorChanging::start() {
    workshop_.showTapHintAt({737, 414});
    workshop_.tractor.brokenMirror->setOpacity(Ready);
}

void MirrorChanging::touchBegan(const Touch& touch) {
    const Tractor& tractor = workshop_.tractor;
    if (!takes(tractor.brokenMirror, touch)) return;
    tapSound();
    workshop_.frame.hold(1s);
    workshop_.tapHint->hide();
    tractor.brokenMirror->hide();
    tractor.newMirror->show();
    workshop_.frame.sparkle(tractor.newMirror->position());
    done_();
}

}  // namespace farm::level06
