/*
 * Renders the text into a new texture at construction and at each setText(), with the style given
 * at the start.
 */
#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// One line of outlined text.
class Label : public Sprite {
public:
    // The base is built before style_, so the style is used before it is moved from.
    Label(const std::string& text, TextStyle style)
        : Sprite(std::make_shared<Texture>(renderText(text, style))), style_(std::move(style)) {}

    void setText(const std::string& text) { setTexture(std::make_shared<Texture>(renderText(text, style_))); }

private:
    TextStyle style_;
};

}  // namespace engine
