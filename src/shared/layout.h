#pragma once

#include "engine/scene/node.h"
#include "shared/globals.h"

namespace farm {

constexpr Size kDesignSize{1136, 640};
constexpr Point kMiddle = kDesignSize.middle();

/// The veil's plain picture is small, and is stretched by this much over any window.
constexpr float kVeilScale = 16;

/// The landscape shapes, width over height, that the farm fills: from 4:3 to 64:27.
constexpr float kNarrowestShape = 4.F / 3;
constexpr float kWidestShape = 64.F / 27;

/// Sets the screen-fitting globals and the engine's design resolution from the window's size, or from the part of it
/// that a window beyond those shapes shows the farm in.
void fitScreen();

inline bool isPortrait() { return screenSize.width < screenSize.height; }

// Two ways to place a thing, so that every window shape shows what 1136 x 640 shows:
// - What hangs at an edge or in a corner of the window keeps its distance to that edge or corner: `atEdges`.
// - What belongs to the scene moves and scales with the scene, which is centred in the window: a layer that holds it
//   stands at `centredOrigin()` (where a camera may scale and shift it) and places its things at design points; a scene
//   point on a layer at the window's corner (a level, a screen) is `inScene`. `beside` carries a point of a thing to
//   another layer.

/// A design point, in the units of a layer at the window's corner, that keeps its distance to the nearer edge along
/// each axis; on the design's middle line, it stays on the window's.
inline Point atEdges(Point design) {
    const auto along = [](float at, float middle, float widening) {
        if (at == middle) return at + widening / 2;
        return at > middle ? at + widening : at;
    };
    return {along(design.x, screenSize.width / 2, ViewResolutionSize.width - screenSize.width),
            along(design.y, screenSize.height / 2, ViewResolutionSize.height - screenSize.height)};
}
inline Point atEdges(float x, float y) { return atEdges({x, y}); }

/// Where a layer stands that holds a scene: it centres the design in the window.
inline Point centredOrigin() { return {GameLayerPositionX, GameLayerPositionY}; }

/// A design point of the scene, in the units of a layer at the window's corner.
inline Point inScene(Point design) { return centredOrigin() + design; }
inline Point inScene(float x, float y) { return inScene({x, y}); }

/// The point of `space` that lies at `offset` from `thing`'s position, in the units of `thing`'s parent. What belongs
/// to a thing (its hint, a tool's working end on it, its sparkle) is placed so when it lives in another layer than the
/// thing, whatever scales and shifts the two layers.
inline Point beside(const Node& thing, Point offset, const Node& space) {
    return space.toLocal(thing.parent()->toScene()(thing.position() + offset));
}

/// The two factors of what is laid out for 1024 x 768, and their mean.
inline Scale factors1024() {
    return isPortrait() ? Scale{640.F / 768, 1136.F / 1024} : Scale{1136.F / 1024, 640.F / 768};
}
constexpr float kScale1024 = (1136.F / 1024 + 640.F / 768) / 2;

/// Whether the finger has stayed within ten units, as `space` measures them, of where it came down, and was lifted.
inline bool isTap(const Touch& touch, const Node& space) {
    return !touch.cancelled && distance(space.toLocal(touch.start), space.toLocal(touch)) < 10;
}

}  // namespace farm
