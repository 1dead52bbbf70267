#pragma once

#include <span>

#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"

namespace engine {

/// A sprite whose picture is drawn at run time; it starts transparent. Its own space has its origin at the picture's
/// lower left corner. Every change takes effect at once; without a renderer, none does.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size);

    void clear();
    /// Draws `node` and its children, placed by its own transform and none of its ancestors'.
    void drawNode(const Node* node);
    /// Draws `picture` centred on each of the points, in one draw call.
    void stamp(std::string_view picture, std::span<const Point> points, Scale scale, Paint paint);
    /// Writes a PNG file into the writable folder. Returns whether it is there.
    bool save(std::string_view name) const;

    void draw(Renderer& renderer, const Transform& toTarget, float opacity) const override;

private:
    void drawInto(const std::function<void(Renderer&)>& content);

    bool blank_ = true;
};

}  // namespace engine
