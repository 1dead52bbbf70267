/*
 * Draws textured triangles with OpenGL ES 2, gathering them in `vertices_` while texture and
 * blending stay the same and sending them in one call from `flush`. Changing the target, the
 * scissor or the stencil flushes first, because waiting triangles belong to the old state.
 * `drawFrame` aims at the window, `drawInto` at a texture and then back at the target before it.
 * `stamp` draws a brush along many points, with a shorter way for an opaque eraser, which rests on
 * the measurements that `measureTip` keeps in the texture.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

// These are the locations that `link` binds in both programs, so one set of vertex pointers serves
// either of them.
enum Attribute : GLuint { kPosition, kTexel, kColor };

// Positions arrive already in clip space, worked out by `vertexAt`, so triangles with different
// transforms can share a batch.
constexpr const char* kVertexShader = R"(
    attribute vec2 position, texel;
    attribute vec4 color;
    varying vec2 at;
    varying vec4 tint;
    void main() { gl_Position = vec4(position, 0.0, 1.0); at = texel; tint = color; })";

constexpr const char* kPlainShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, at) * tint; })";

// The colour does not matter: `clipToShape` makes the stencil test fail for every fragment that is
// kept. Discarded ones leave no mark.
constexpr const char* kStencilShader = R"(
    precision highp float;
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 at;
    void main() { if (texture2D(picture, at).a <= threshold) discard; gl_FragColor = vec4(0.0); })";

GLuint link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This only flags the shader for deletion; it lives on while it is attached to the
        // program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail as well, so this one check covers both
    // stages.
    if (!linked) throw std::runtime_error("the graphics driver cannot run the game's shaders");
    return program;
}

/// Where `point` lies in `rect`, from (0, 0) at its origin to (1, 1).
Point shareOf(const Rect& rect, Point point) {
    return {(point.x - rect.left()) / rect.size.width, (point.y - rect.bottom()) / rect.size.height};
}

// Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 give origin 20 and width
// -10. Callers ask for `empty()` before using the result.
Rect overlap(const Rect& a, const Rect& b) {
    const Point origin{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    return {origin, {std::min(a.right(), b.right()) - origin.x, std::min(a.top(), b.top()) - origin.y}};
}

/// Left, bottom, width and height in whole pixels.
std::array<int, 4> whole(const Rect& rect) {
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value)); };
    return {rounded(rect.left()), rounded(rect.bottom()), rounded(rect.size.width), rounded(rect.size.height)};
}

/// Convex, of a rectangle cut by up to eight lines.
struct Polygon {
    // A line cuts a convex polygon into one with at most one corner more, so eight cuts of a
    // rectangle give up to 12 points. `stamp` makes four for the outline and up to four for a
    // part.
    std::array<Point, 16> points;
    size_t count = 0;

    size_t size() const { return count; }
    const Point& operator[](size_t i) const { return points[i]; }
    void push_back(Point point) { points.at(count++) = point; }
};

/// The part of a convex polygon where `side` is positive, or, `outside`, where it is not. A point where an edge crosses
/// is found alike from either side and either direction.
Polygon clip(const Polygon& polygon, const auto& side, bool outside) {
    const auto in = [&](Point point) { return outside ? side(point) <= 0 : side(point) > 0; };
    Polygon part;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (in(a)) part.push_back(a);
        // Past this line one end is positive and the other is not, so the divisor below cannot be
        // zero.
        if (in(a) == in(b)) continue;
        // Neighbouring parts walk a shared edge in opposite directions. Putting its ends in a
        // fixed order makes both compute the same crossing to the last bit, without a gap or an
        // overlap.
        if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
        const float sideOfA = side(a);
        // With sides 3 and -1 the crossing lies 3 / (3 + 1) = 0.75 of the way from a to b.
        part.push_back(a + (b - a) * (sideOfA / (sideOfA - side(b))));
    }
    return part;
}

}  // namespace

Renderer::Renderer() : plainProgram_(link(kPlainShader)), stencilProgram_(link(kStencilShader)) {
    glGenFramebuffers(1, &framebuffer_);
    glUseProgram(plainProgram_);
    glDisable(GL_DITHER);
    for (const Attribute attribute : {kPosition, kTexel, kColor}) glEnableVertexAttribArray(attribute);
}

Renderer::~Renderer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteProgram(plainProgram_);
    glDeleteProgram(stencilProgram_);
}

void Renderer::aimAt(const Target& target) {
    // The waiting vertices were computed for the old target's `shown`, so they must be sent before
    // it is replaced.
    flush();
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? framebuffer_ : 0);
    if (target.texture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture->handle_, 0);
    const auto [x, y, width, height] = whole(target.viewport);
    glViewport(x, y, width, height);
}

void Renderer::drawFrame(const Rect& window, const Rect& viewport, const Rect& shown, const Drawing& content) {
    drawCalls_ = 0;
    window_ = window;
    aimAt({nullptr, viewport, shown});
    glClearColor(0, 0, 0, 1);
    // A clear ignores the viewport, so what lies beside the picture turns black too.
    glClear(GL_COLOR_BUFFER_BIT);
    content();
    flush();
}

void Renderer::drawInto(Texture& texture, const Drawing& content) {
    texture.upload();
    // Kept in a local variable, so calls can nest: each one returns to the target it found.
    const Target previous = target_;
    aimAt({&texture, {{}, texture.size()}, {{}, texture.size()}});
    content();
    aimAt(previous);
}

void Renderer::clear(Texture& texture) {
    drawInto(texture, [] {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

Image Renderer::readTarget() { return readPixels(target_.viewport); }

Image Renderer::readPixels(const Rect& box) {
    const auto [x, y, width, height] = whole(box);
    Image image{width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
    // GL delivers the bottom row first, as `Image` wants it, and rows of four-byte pixels need no
    // padding at the default alignment.
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

Image Renderer::readFrame() { return readPixels(window_); }

Image Renderer::read(Texture& texture) {
    Image image;
    drawInto(texture, [&] { image = readTarget(); });
    return image;
}

void Renderer::draw(Texture& texture, const Transform& transform, Paint paint) {
    drawPart(texture, {{}, texture.size()}, transform, paint);
}

void Renderer::batch(const Texture& texture, Paint paint) {
    // An opaque texture at full opacity replaces what is under it, so blending can be switched
    // off. Erasing and adding depend on what is there and keep it on.
    const bool covers = texture.opaque_ && paint.opacity == 1 && paint.blend == Blend::Over;
    if (const Batch batch{texture.handle_, !covers, paint.blend == Blend::Erase}; batch != batch_) {
        // `flush` reads `batch_`, so the old triangles go out before the new state is stored.
        flush();
        batch_ = batch;
    }
}

Pixel Renderer::colorOf(Paint paint) {
    // With premultiplied colours, light that is added is simply colour without alpha.
    const auto faded = [&](int channel) { return static_cast<std::uint8_t>(std::lround(channel * paint.opacity)); };
    // White at opacity 0.5 becomes 128 in all four channels, or 128 with alpha 0 when it is added:
    // the blend function then keeps the whole of what was there.
    return {faded(paint.tint.red), faded(paint.tint.green), faded(paint.tint.blue),
            faded(paint.blend == Blend::Add ? 0 : 255)};
}

Renderer::Vertex Renderer::vertexAt(const Texture& texture, Point texel, const Transform& transform,
                                    Pixel color) const {
    // Maps `shown` to clip space, -1 to 1: in a target that shows 0 to 800, x = 200 is a share of
    // 0.25 and becomes -0.5.
    return {shareOf(target_.shown, transform(texel)) * 2 - Point{1, 1}, shareOf({{}, texture.size()}, texel), color};
}

void Renderer::drawPart(Texture& texture, const Rect& part, const Transform& transform, Paint paint) {
    // GL leaves it undefined what a texture gives when it is sampled while being drawn into, so
    // such a draw is skipped, as is one out of view.
    if (&texture == target_.texture || !transform.around(part).meets(target_.shown)) return;
    texture.upload();
    const Rect area = overlap(part, texture.ink_);
    if (area.empty()) return;
    batch(texture, paint);

    const Pixel color = colorOf(paint);
    const auto corner = [&](float x, float y) { return vertexAt(texture, {x, y}, transform, color); };
    const Vertex first = corner(area.left(), area.bottom());
    const Vertex opposite = corner(area.right(), area.top());
    // Two triangles that share the diagonal from `first` to `opposite`.
    vertices_.insert(vertices_.end(), {first, corner(area.right(), area.bottom()), opposite,  //
                                       first, opposite, corner(area.left(), area.top())});
}

// Measured once per texture, a negative `solidRadius_` meaning not yet. `solid` shrinks to the
// nearest texel centre that is not fully opaque; `reach` grows to the largest |x| + |y| of a texel
// with any ink, a diamond around the middle. In an 8 by 8 tip the corner texel is 3.5 away on both
// axes, so it counts as 4.95 for the first and 7 for the second.
void Renderer::measureTip(Texture& texture) {
    if (texture.solidRadius_ >= 0) return;
    const Image image = read(texture);
    const Point middle = texture.size().middle();
    float solid = std::min(middle.x, middle.y), reach = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Point from = Point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F} - middle;
            const std::uint8_t alpha = image.at(x, y).alpha;
            if (alpha < 255) solid = std::min(solid, std::hypot(from.x, from.y));
            if (alpha > 0) reach = std::max(reach, std::abs(from.x) + std::abs(from.y));
        }
    texture.solidRadius_ = solid;
    texture.inkReach_ = reach;
}

void Renderer::stamp(Texture& texture, std::span<const Point> centres, Scale scale, Paint paint) {
    const Point middle = texture.size().middle();
    const Transform sized{{scale.x, 0}, {0, scale.y}, {}};
    const auto placedAt = [&](Point centre) { return Transform{sized.xAxis, sized.yAxis, centre - sized(middle)}; };
    const auto oneByOne = [&](std::span<const Point> some) {
        for (const Point centre : some) draw(texture, placedAt(centre), paint);
    };
    texture.upload();
    const Rect ink = texture.ink_;
    // The band needs a full-strength eraser with ink at its middle; everything else is stamped one
    // by one.
    if (paint.blend != Blend::Erase || paint.opacity != 1 || &texture == target_.texture || !ink.contains(middle) ||
        scale.x == 0 || scale.y == 0)
        return oneByOne(centres);

    // Where an eraser's tip is opaque it leaves nothing, whatever was there and whatever erases there after. Along a
    // run of stamps at most a pixel apart, the opaque cores make a band, which is erased once: a stamp that lies
    // across the band, and so has nothing to take away there, erases only its two sides. Without a rounding step
    // more, the band lies inside the cores by the filter's reach and half a step, and the sides overlap it by a pixel.
    const float least = std::min(std::abs(scale.x), std::abs(scale.y));
    measureTip(texture);
    // Half the band's width. A solid radius of 10 at scale 1 gives 10 - 1.41 - 0.6, about 7.99;
    // below 2 too little would be left once the sides take their pixel of overlap.
    const float band = least * (texture.solidRadius_ - std::numbers::sqrt2_v<float>)-0.6F;
    if (band < 2) return oneByOne(centres);
    const Pixel color = colorOf(paint);
    const Point opaque = shareOf({{}, texture.size()}, middle);  // where the band samples the tip
    const auto add = [&](Point texel, const Transform& placed) {
        vertices_.push_back(vertexAt(texture, texel, placed, color));
    };

    // The ink box without the corners where the tip is transparent, with a margin for the filter's reach of a texel
    // on either axis.
    Polygon inkOutline{{ink.origin, ink.origin + Point{ink.size.width, 0},
                        ink.origin + Point{ink.size.width, ink.size.height}, ink.origin + Point{0, ink.size.height}},
                       4};
    // Four diagonal cuts, one per corner, turn the box into an octagon at most. The 2 is a texel
    // on each axis, and 1 / `least` is one unit of the target measured in texels.
    for (const float across : {1.0F, -1.0F})
        for (const float up : {1.0F, -1.0F})
            inkOutline = clip(
                inkOutline,
                [&](Point texel) {
                    return texture.inkReach_ + 2 + 1 / least - across * (texel.x - middle.x) -
                           up * (texel.y - middle.y);
                },
                false);

    // Splits the centres into runs of equal steps. With x at 0, 0.5, 1, 1.5 and 5, the first four
    // make a run and the last is stamped alone.
    for (size_t start = 0; start < centres.size();) {
        size_t end = start + 1;
        const Point step = end < centres.size() ? centres[end] - centres[start] : Point{};
        const float length = std::hypot(step.x, step.y);
        // The first comparison sets the step against itself and passes, so a usable step gives a
        // run of at least two.
        if (length > 0 && length <= 1)
            while (end < centres.size() && std::hypot(centres[end].x - centres[end - 1].x - step.x,
                                                      centres[end].y - centres[end - 1].y - step.y) < 1e-3F)
                ++end;
        // A zero or too long step leaves a run of one and ends up here, so the division by
        // `length` below does not meet zero.
        if (end - start < 3) {
            oneByOne(centres.subspan(start, end - start));
            start = end;
            continue;
        }

        const Point along = step * (1 / length), across{-along.y, along.x};
        const Point first = centres[start], last = centres[end - 1];
        // The distance from the first centre to the last along the run: 1.5 for four stamps 0.5
        // apart.
        const float reach = (last.x - first.x) * along.x + (last.y - first.y) * along.y;
        batch(texture, paint);
        // The band goes one unit past the first and last centres, while the stamps are cut exactly
        // at them, so the two overlap at the ends as well.
        const std::array<Point, 4> bandCorners{first - (along + across * band), last + along - across * band,
                                               last + along + across * band, first - along + across * band};
        for (const size_t corner : {0, 1, 2, 0, 2, 3})
            vertices_.push_back({shareOf(target_.shown, bandCorners[corner]) * 2 - Point{1, 1}, opaque, color});

        for (const Point centre : centres.subspan(start, end - start)) {
            const Transform placed = placedAt(centre);
            if (!placed.around(ink).meets(target_.shown)) continue;
            batch(texture, paint);
            // Each stamp is cut into parts along the band's edges, a pixel inside them, and across its ends; the parts
            // that border each other are cut alike, so that every pixel is drawn exactly once, and all but the ones
            // inside the band are drawn.
            const auto onAxis = [&](Point direction, float shift) {
                // `direction` and `shift` are copied because they end with the call to `onAxis`;
                // `placed` and `first` outlive the returned function.
                return [=, &placed, &first](Point texel) {
                    const Point from = placed(texel) - first;
                    return from.x * direction.x + from.y * direction.y - shift;
                };
            };
            // Each gives a distance in target units, positive on the far side of its line. With a
            // band of 8 the sides begin 7 from the run's axis.
            const auto above = onAxis(across, band - 1), below = onAxis(-across, band - 1);
            const auto before = onAxis(-along, 0), beyond = onAxis(along, reach);
            const Polygon box = inkOutline;
            const Polygon under = clip(box, above, true);
            // Three slabs along the run, each cut in three across it, make nine parts; the middle
            // of the middle one is left out, since the band has erased it.
            for (const auto& [slab, inBand] : {std::pair{clip(box, above, false), false},
                                               {clip(under, below, true), true},
                                               {clip(under, below, false), false}}) {
                const Polygon after = clip(slab, before, true);
                for (const Polygon& part : {clip(slab, before, false), clip(after, beyond, false),
                                            inBand ? Polygon{} : clip(after, beyond, true)})
                    for (size_t i = 1; i + 1 < part.size(); ++i)
                        for (const Point texel : {part[0], part[i], part[i + 1]}) add(texel, placed);
            }
        }
        start = end;
    }
}

void Renderer::clipToBox(const Rect& box, const Drawing& content) {
    const Rect inside = overlap(box, target_.shown);
    // With nothing in view, `content` is not called at all.
    if (inside.empty()) return;
    const Scale scale{target_.viewport.size.width / target_.shown.size.width,
                      target_.viewport.size.height / target_.shown.size.height};
    const Transform toPixels{{scale.x, 0}, {0, scale.y}, target_.viewport.origin};
    // The scissor counts in the target's pixels: if 800 units fill 1600 pixels, a box 100 units
    // from the left edge starts 200 pixels into the viewport.
    const auto [x, y, width, height] = whole(toPixels.around({inside.origin - target_.shown.origin, inside.size}));

    // What was drawn before must not be cut, and what `content` draws must be, so there is a flush
    // on both sides.
    flush();
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    content();
    flush();
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::clipToShape(const Drawing& stencil, float alphaThreshold, const Drawing& content) {
    flush();
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, 1, 1);  // Every fragment that is kept fails, and marks its place without being seen.
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    glUseProgram(stencilProgram_);
    // A uniform is set on the program in use, so this follows the switch to it.
    glUniform1f(glGetUniformLocation(stencilProgram_, "threshold"), alphaThreshold);
    stencil();
    // The shape has to reach the stencil while its program and its test are still in force.
    flush();

    glUseProgram(plainProgram_);
    // From here only marked pixels pass, and the marks are kept, so overlapping drawings in
    // `content` meet the same shape.
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    content();
    flush();
    glDisable(GL_STENCIL_TEST);
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    batch_.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    // With premultiplied colours the source is added as it is. Erasing adds nothing and only
    // scales what is there: an eraser of alpha 0.5 halves colour and alpha alike.
    glBlendFunc(batch_.erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The pointers lead straight into `vertices_`, which may have moved as it grew, so they are
    // set for each call. GL has read the data when `glDrawArrays` returns, and the list can be
    // cleared.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].texel);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

void Renderer::finish() {
    // Triangles still waiting here are unknown to GL, so they are sent before it is told to
    // complete its work.
    flush();
    glFinish();
}

}  // namespace engine
