#pragma once

#include "app/globals.h"
#include "engine/scene/node.h"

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

/// A design point, stretched so that it keeps its place between the window's edges.
inline Point edge(Point design) {
    return {design.x * (ViewResolutionSize.width / screenSize.width),
            design.y * (ViewResolutionSize.height / screenSize.height)};
}
inline Point edge(float x, float y) { return edge({x, y}); }

/// A design point that keeps its distance to the nearer edge along each axis: what hangs at an edge, or in a corner,
/// stays there at every window shape.
inline Point atEdges(Point design) {
    const Point middle = screenSize.middle();
    return {design.x + (design.x > middle.x ? ViewResolutionSize.width - screenSize.width : 0),
            design.y + (design.y > middle.y ? ViewResolutionSize.height - screenSize.height : 0)};
}
inline Point atEdges(float x, float y) { return atEdges({x, y}); }

/// The point of `space` that lies at `offset` from `thing`'s position, in the units of `thing`'s parent. What belongs
/// to a thing (its hint, a tool's working end on it, its sparkle) is placed so when it lives in another layer than the
/// thing: an edge point and a point of the centred game layer agree at 1136 x 640 only, but this keeps to the thing at
/// every window shape.
inline Point beside(const Node& thing, Point offset, const Node& space) {
    return space.toLocal(thing.parent()->toScene()(thing.position() + offset));
}

/// Where a layer stands when it centres the design in the window.
inline Point centredOrigin() { return {GameLayerPositionX, GameLayerPositionY}; }

/// The point of a centred layer that lies `design.x` from the window's left edge.
inline Point fromLeftEdge(Point design) { return {design.x - GameLayerPositionX, design.y}; }

/// The two factors of what is laid out for 1024 x 768, and their mean.
inline Scale factors1024() {
    return isPortrait() ? Scale{640.F / 768, 1136.F / 1024} : Scale{1136.F / 1024, 640.F / 768};
}
constexpr float kScale1024 = (1136.F / 1024 + 640.F / 768) / 2;

/// Keeps `node` clear of the top banner for as long as its actions run.
void viewScale(Node& node);

/// Whether the finger has stayed within ten units, as `space` measures them, of where it came down.
inline bool isTap(const Touch& touch, const Node& space) {
    return distance(space.toLocal(touch.start), space.toLocal(touch)) < 10;
}

}  // namespace farm
