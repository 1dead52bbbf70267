#include "engine/core/view.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// What is left of `side` between two bars of equal size, of whole pixels, that leave as near to `wanted` as they can;
/// at least a pixel.
float between(float side, float wanted) {
    const float bar = std::min(std::round((side - wanted) / 2), std::floor((side - 1) / 2));
    return side - 2 * std::max(bar, 0.F);
}

}  // namespace

void View::keepShapeWithin(float narrowest, float widest) {
    // A pixel more or less is the window's own shape, whatever the rounding of the products.
    picture_ = window_;
    if (window_.width < window_.height) return;
    if (window_.width > widest * window_.height + 1)
        picture_.width = between(window_.width, widest * window_.height);
    else if (window_.width < narrowest * window_.height - 1)
        picture_.height = between(window_.height, window_.width / narrowest);
}

void View::setDesignResolution(Size design, FitPolicy policy) {
    // Multiplied first and in double, so that a side that comes out whole is not rounded up past it.
    if (policy == FitPolicy::FixedWidth) {
        pixelsPerUnit_ = picture_.width / design.width;
        visible_ = {design.width, std::ceil(double{picture_.height} * design.width / picture_.width)};
    } else {
        pixelsPerUnit_ = picture_.height / design.height;
        visible_ = {std::ceil(double{picture_.width} * design.height / picture_.height), design.height};
    }
}

Point View::toScene(Point pixel) const {
    const Point offset = pixel - window_.middle();
    return visible_.middle() + Point{offset.x / pixelsPerUnit_, -offset.y / pixelsPerUnit_};
}

Point View::toPixels(Point scenePoint) const {
    const Point offset = (scenePoint - visible_.middle()) * pixelsPerUnit_;
    return window_.middle() + Point{offset.x, -offset.y};
}

Rect View::toPixels(const Rect& sceneBox) const {
    return {toPixels(Point{sceneBox.left(), sceneBox.top()}),
            {sceneBox.size.width * pixelsPerUnit_, sceneBox.size.height * pixelsPerUnit_}};
}

}  // namespace engine
