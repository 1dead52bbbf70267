#pragma once

#include "levels/kit/activity.h"

namespace farm {

/// A bin that waits off to the right of its place.
inline Sprite* addDustbin(Node* parent, Point place, const Setup& setup = {}) {
    auto* bin = parent->add<Sprite>("V1_Dustbin.png", place + kOffRight, setup);
    bin->add<Sprite>("V1_Dustbin_Front.png", bin->middle(), {.z = 1});
    return bin;
}

/// Something to be seen falling into the bin, behind its front; hidden until then.
inline Sprite* addBinContent(Sprite* bin, std::string_view picture, Point rest, float scale) {
    return bin->add<Sprite>(picture, rest, {.scale = scale, .hidden = true});
}

/// For a bin's content: it appears above the bin, turns a somersault and drops to `rest`.
inline Action somersaultInto(Point rest) {
    return sequence(show(), place(rest + Point{0, 100}), together(jumpBy(0.3s, {}, 50), rotateBy(0.3s, 360)),
                    moveTo(0.3s, rest));
}

/// For a bin's content: it appears at `from` and sinks.
inline Action sinkFrom(Point from) { return sequence(show(), place(from), moveBy(0.5s, {0, -100})); }

}  // namespace farm
