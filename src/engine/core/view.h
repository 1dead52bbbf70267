#pragma once

#include "engine/core/current.h"
#include "engine/core/geometry.h"

namespace engine {

/// Which side of the design is kept; the other one follows the window's shape.
enum class FitPolicy { FixedWidth, FixedHeight };

/// Maps between scene units (origin at the lower left) and the window's pixels at launch (origin at the upper left).
class View : public Current<View> {
public:
    explicit View(Size window) : window_(window), picture_(window), visible_(window) {}

    /// Keeps the scene to the middle of a landscape window whose width is less than `narrowest` or more than `widest`
    /// times its height, in a picture of the nearer of the two shapes between black bars of equal size; a portrait
    /// window is left whole. Comes before `setDesignResolution`.
    void keepShapeWithin(float narrowest, float widest);
    void setDesignResolution(Size design, FitPolicy policy);

    Size windowSize() const { return window_; }
    /// The part of the window that shows the scene, in its pixels at launch: all of it, or what lies between the bars.
    Rect picture() const { return {window_.middle() - picture_.middle(), picture_}; }
    /// What the picture shows, in scene units, rounded up.
    Size visibleSize() const { return visible_; }

    Point toScene(Point pixel) const;
    Point toPixels(Point scenePoint) const;
    /// The result's origin is the upper left corner of the box.
    Rect toPixels(const Rect& sceneBox) const;

private:
    Size window_;
    Size picture_;
    Size visible_;
    float pixelsPerUnit_ = 1;
};

inline View& view() { return View::current(); }

}  // namespace engine
