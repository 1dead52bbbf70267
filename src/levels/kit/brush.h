#pragma once

#include "engine/widgets/render_texture.h"
#include "shared/globals.h"

namespace farm {

/// Stamps a round tip into a canvas, once for every unit of a finger's path. Points are in the canvas's space.
class Brush {
public:
    static Brush painting(Color color) { return {0.5, {color}, {}}; }
    /// The tip works at `offset` from the finger.
    static Brush erasing(Scale scale, Point offset = {}) { return {scale, {.blend = Blend::Erase}, offset}; }

    void setDown(Point finger) { lastPaintPoint_ = finger; }

    /// A move of two units or less leaves no mark.
    void strokeTo(RenderTexture* canvas, Point paintPoint) {
        if (const float length = distance(lastPaintPoint_, paintPoint); length > 2) {
            std::vector<Point> stamps(static_cast<size_t>(length));
            for (float walked = 0; Point & stamp : stamps)
                stamp = lerp(lastPaintPoint_, paintPoint, walked++ / length) + offset_;
            canvas->stamp("Sv_Brush.png", stamps, scale_, paint_);
        }
        lastPaintPoint_ = paintPoint;
    }

private:
    Brush(Scale scale, Paint paint, Point offset) : scale_(scale), paint_(paint), offset_(offset) {}

    Scale scale_;
    Paint paint_;
    Point offset_;
    Point lastPaintPoint_;
};

/// A canvas that covers `layer`, and whose space is the layer's. `parent` must have the layer's space too.
inline RenderTexture* addCanvas(Node* parent, const Node* layer, int z = 0) {
    return parent->add(std::make_shared<RenderTexture>(layer->size()), layer->middle(), {.z = z});
}

}  // namespace farm
