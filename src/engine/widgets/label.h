#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// One line of outlined text.
class Label : public Sprite {
public:
    Label(const std::string& text, TextStyle style)
        : Sprite(std::make_shared<Texture>(renderText(text, style))), style_(std::move(style)), text_(text) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& text) {
        text_ = text;
        setTexture(std::make_shared<Texture>(renderText(text, style_)));
    }

private:
    TextStyle style_;
    std::string text_;
};

}  // namespace engine
