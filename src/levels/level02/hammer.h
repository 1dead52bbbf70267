#pragma once

#include "levels/kit/activity.h"

namespace farm::level02 {

/// The hammer of the floor and of the sofa. It waits off to the right, and turns about the end of its handle.
inline Sprite* addHammer(Layer* popup) {
    auto* hammer = popup->add<Sprite>("Horse_StufPop_Hummer.png", Point{699, 124} + kOffRight,
                                      {.anchor = {{1, 0.1}}, .opacity = Inert});
    hammer->setFlippedX(true);
    return hammer;
}

/// One blow for each picture, which `target` shows from that blow on.
inline Action hammerBlows(Sprite* target, const std::vector<std::string>& pictures, const char* effect, Time lift) {
    std::vector<Action> blows;
    blows.reserve(pictures.size());
    for (const std::string& picture : pictures)
        blows.push_back(sequence(backOut(rotateBy(0.3s, -45)), sound(effect),
                                 call([=] { target->setPicture(picture); }), backIn(rotateTo(lift, 0))));
    return sequence(std::move(blows));
}

}  // namespace farm::level02
