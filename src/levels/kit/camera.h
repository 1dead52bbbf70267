#pragma once

#include "levels/kit/activity.h"
#include "shared/countryside.h"

namespace farm {

/// Makes a layer scale about the design's middle instead of its own, which is wherever the window's shape puts it: a
/// camera on it then frames the same view, centred in the window, at every shape.
inline void scaleAboutDesignMiddle(Layer& layer) {
    layer.setAnchor({kMiddle.x / layer.size().width, kMiddle.y / layer.size().height});
}

/// The sky of four tiles over a layer that is seen from afar at `scale` and shifted by `shift` about the design's
/// middle: it is hung over the point that lies in the window's middle, as it is only just as wide as the widest window.
constexpr Sky skyFromAfar(float scale, Point shift) {
    Sky sky = kSkyOverFourTiles;
    sky.at.x = kMiddle.x - shift.x / scale;
    return sky;
}

/// Shows a game layer of four tiles from afar, and moves in on a part of it.
class Camera {
public:
    /// Shrinks the layer to `scale` and shifts it by `shift`: the view to which `zoomOut` returns.
    Camera(Layer* layer, float scale, Point shift)
        : layer_(layer), scale_(scale), position_(layer->position() + shift) {
        layer->setScale(scale_);
        layer->setPosition(position_);
    }

    /// `then` runs on arrival, unless another zoom comes first.
    void zoomIn(
        float scale, Point shift, std::function<void()> then = [] {}) {
        glide(scale, position_ + shift, std::move(then));
    }
    void zoomOut(std::function<void()> then = [] {}) { glide(scale_, position_, std::move(then)); }

private:
    void glide(float scale, Point position, std::function<void()> then) {
        layer_->stopActions();
        layer_->run(together(scaleTo(0.5s, scale), moveTo(0.5s, position)), call(std::move(then)));
    }

    Layer* layer_;
    float scale_;
    Point position_;
};

}  // namespace farm
