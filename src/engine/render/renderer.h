#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/current.h"
#include "engine/render/texture.h"

namespace engine {

enum class Blend {
    Over,
    Add,
    /// Takes away what is there, in proportion to the alpha of what is drawn.
    Erase,
};

struct Paint {
    Color tint{};
    float opacity = 1;
    Blend blend = Blend::Over;
};

/// Draws textured rectangles with OpenGL ES 2, consecutive ones of one texture and blend in one call.
/// It exists only while there is a GL context, and the game updates the same without it.
class Renderer : public Current<Renderer> {
public:
    using Drawing = std::function<void()>;

    /// Throws std::runtime_error when the context cannot run its shaders.
    Renderer();
    ~Renderer();

    /// Clears the window, whose pixels are `window`, and shows the scene area `shown` in its pixels `viewport`.
    void drawFrame(const Rect& window, const Rect& viewport, const Rect& shown, const Drawing& content);
    /// The pixels of the last frame's window, before it is presented.
    Image readFrame();
    int drawCallsOfFrame() const { return drawCalls_; }

    void drawInto(Texture& texture, const Drawing& content);
    void clear(Texture& texture);
    Image read(Texture& texture);

    /// The whole of `texture`, a unit a pixel, placed by `transform`. A texture is skipped while it is drawn into.
    void draw(Texture& texture, const Transform& transform, Paint paint = {});
    void drawPart(Texture& texture, const Rect& part, const Transform& transform, Paint paint);
    /// `texture` at `scale`, centred on each of the points in turn: as many draws of it, in that order, but what the
    /// draws leave the same is not filled.
    void stamp(Texture& texture, std::span<const Point> centres, Scale scale, Paint paint);

    /// Shows `content` only inside `box`.
    void clipToBox(const Rect& box, const Drawing& content);
    /// Shows `content` only where the alpha of `stencil` is above the threshold. For the window only; does not nest.
    void clipToShape(const Drawing& stencil, float alphaThreshold, const Drawing& content);

    /// Issues what has been batched.
    void flush();
    /// Returns when the GPU has done all that it was asked to.
    void finish();

private:
    struct Vertex {
        Point position, texel;
        Pixel color;
    };
    struct Target {
        Texture* texture = nullptr;
        Rect viewport, shown;
    };
    struct Batch {
        unsigned texture = 0;
        bool blended = false;
        bool erases = false;
        bool operator==(const Batch&) const = default;
    };

    void aimAt(const Target& target);
    /// Starts a new batch unless `texture` drawn with `paint` continues this one.
    void batch(const Texture& texture, Paint paint);
    static Pixel colorOf(Paint paint);
    Vertex vertexAt(const Texture& texture, Point texel, const Transform& transform, Pixel color) const;
    /// Finds how far from its middle `texture` is opaque, and how far it has ink, in texels.
    void measureTip(Texture& texture);
    Image readTarget();
    Image readPixels(const Rect& box);

    unsigned plainProgram_, stencilProgram_;
    unsigned framebuffer_ = 0;
    Target target_;
    Rect window_;
    Batch batch_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace engine
