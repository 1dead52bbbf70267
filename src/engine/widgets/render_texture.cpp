/*
 * Draws into its own texture through the renderer. blank_ records that nothing has been drawn
 * since the start or the last clear(), which spares needless clearing and drawing.
 */
#include "engine/widgets/render_texture.h"

#include "engine/scene/draw_order.h"
#include "engine/storage/files.h"

namespace engine {

// The size is rounded down to whole units: 100.7 becomes 100.
RenderTexture::RenderTexture(Size size)
    : Sprite(std::make_shared<Texture>(Size{std::floor(size.width), std::floor(size.height)})) {}

void RenderTexture::clear() {
    if (!blank_) Renderer::current().clear(texture());
    blank_ = true;
}

// Without a renderer blank_ stays as it was, so draw() does not show a picture that was never
// made.
void RenderTexture::drawInto(const std::function<void(Renderer&)>& content) {
    Renderer* renderer = Renderer::find();
    if (!renderer) return;
    renderer->drawInto(texture(), [&] { content(*renderer); });
    blank_ = false;
}

void RenderTexture::drawNode(const Node* node) {
    drawInto([&](Renderer& renderer) { drawTree(*node, renderer); });
}

void RenderTexture::stamp(std::string_view picture, std::span<const Point> points, Scale scale, Paint paint) {
    const std::shared_ptr<Texture> brush = textures().load(picture);
    drawInto([&](Renderer& renderer) { renderer.stamp(*brush, points, scale, paint); });
}

// Fails when there is no renderer, when the encoding comes back empty, or when the write fails.
bool RenderTexture::save(std::string_view name) const {
    Renderer* renderer = Renderer::find();
    if (!renderer) return false;
    const std::string png = encodePng(renderer->read(texture()));
    return !png.empty() && files().write(name, png);
}

void RenderTexture::draw(Renderer& renderer, const Transform& toTarget, float opacity) const {
    if (!blank_) Sprite::draw(renderer, toTarget, opacity);
}

}  // namespace engine
