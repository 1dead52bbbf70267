/*
 * Ties a sprite's size to its texture and draws the part that `shownPart` picks.
 */
#include "engine/scene/sprite.h"

#include "engine/render/renderer.h"

namespace engine {

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setSize(texture_->size());
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget, float opacity) const {
    // Mirrors within the box: at width 100, x 30 goes to 100 - 30 = 70.
    const Transform flip{{flippedX_ ? -1 : 1, 0},
                         {0, flippedY_ ? -1 : 1},
                         {flippedX_ ? size().width : 0, flippedY_ ? size().height : 0}};
    renderer.drawPart(*texture_, shownPart(), toTarget * flip, {tint_, opacity});
}

}  // namespace engine
