#include "engine/core/view.h"

namespace engine {

void View::setDesignResolution(Size design, FitPolicy policy) {
    // Multiplied first and in double, so that a side that comes out whole is not rounded up past it.
    if (policy == FitPolicy::FixedWidth) {
        pixelsPerUnit_ = window_.width / design.width;
        visible_ = {design.width, std::ceil(double{window_.height} * design.width / window_.width)};
    } else {
        pixelsPerUnit_ = window_.height / design.height;
        visible_ = {std::ceil(double{window_.width} * design.height / window_.height), design.height};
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
