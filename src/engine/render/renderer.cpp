#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColor };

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
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot run the game's shaders");
    return program;
}

/// Where `point` lies in `rect`, from (0, 0) at its origin to (1, 1).
Point shareOf(const Rect& rect, Point point) {
    return {(point.x - rect.left()) / rect.size.width, (point.y - rect.bottom()) / rect.size.height};
}

Rect overlap(const Rect& a, const Rect& b) {
    const Point origin{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    return {origin, {std::min(a.right(), b.right()) - origin.x, std::min(a.top(), b.top()) - origin.y}};
}

/// Left, bottom, width and height in whole pixels.
std::array<int, 4> whole(const Rect& rect) {
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value)); };
    return {rounded(rect.left()), rounded(rect.bottom()), rounded(rect.size.width), rounded(rect.size.height)};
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
    flush();
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? framebuffer_ : 0);
    if (target.texture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture->handle_, 0);
    const auto [x, y, width, height] = whole(target.viewport);
    glViewport(x, y, width, height);
}

void Renderer::drawFrame(const Rect& viewport, const Rect& shown, const Drawing& content) {
    drawCalls_ = 0;
    aimAt({nullptr, viewport, shown});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    content();
    flush();
}

void Renderer::drawInto(Texture& texture, const Drawing& content) {
    texture.upload();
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

Image Renderer::readTarget() {
    const auto [x, y, width, height] = whole(target_.viewport);
    Image image{width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

Image Renderer::readFrame() { return readTarget(); }

Image Renderer::read(Texture& texture) {
    Image image;
    drawInto(texture, [&] { image = readTarget(); });
    return image;
}

void Renderer::draw(Texture& texture, const Transform& transform, Paint paint) {
    drawPart(texture, {{}, texture.size()}, transform, paint);
}

void Renderer::drawPart(Texture& texture, const Rect& part, const Transform& transform, Paint paint) {
    if (&texture == target_.texture || !transform.around(part).meets(target_.shown)) return;
    texture.upload();
    const Rect area = overlap(part, texture.ink_);
    if (area.empty()) return;

    const bool covers = texture.opaque_ && paint.opacity == 1 && paint.blend == Blend::Over;
    if (const Batch batch{texture.handle_, !covers, paint.blend == Blend::Erase}; batch != batch_) {
        flush();
        batch_ = batch;
    }

    // With premultiplied colours, light that is added is simply colour without alpha.
    const auto faded = [&](int channel) { return static_cast<std::uint8_t>(std::lround(channel * paint.opacity)); };
    const Pixel color{faded(paint.tint.red), faded(paint.tint.green), faded(paint.tint.blue),
                      faded(paint.blend == Blend::Add ? 0 : 255)};
    const auto corner = [&](float x, float y) {
        return Vertex{shareOf(target_.shown, transform({x, y})) * 2 - Point{1, 1},
                      shareOf({{}, texture.size()}, {x, y}), color};
    };
    const Vertex first = corner(area.left(), area.bottom());
    const Vertex opposite = corner(area.right(), area.top());
    vertices_.insert(vertices_.end(), {first, corner(area.right(), area.bottom()), opposite,  //
                                       first, opposite, corner(area.left(), area.top())});
}

void Renderer::clipToBox(const Rect& box, const Drawing& content) {
    const Rect inside = overlap(box, target_.shown);
    if (inside.empty()) return;
    const Scale scale{target_.viewport.size.width / target_.shown.size.width,
                      target_.viewport.size.height / target_.shown.size.height};
    const Transform toPixels{{scale.x, 0}, {0, scale.y}, target_.viewport.origin};
    const auto [x, y, width, height] = whole(toPixels.around({inside.origin - target_.shown.origin, inside.size}));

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
    glUniform1f(glGetUniformLocation(stencilProgram_, "threshold"), alphaThreshold);
    stencil();
    flush();

    glUseProgram(plainProgram_);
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
    glBlendFunc(batch_.erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].texel);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

void Renderer::finish() {
    flush();
    glFinish();
}

}  // namespace engine
