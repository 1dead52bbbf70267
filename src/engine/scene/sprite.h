#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that shows a picture and has its size.
class Sprite : public Node {
public:
    /// `picture` is the name of an asset or an absolute path.
    explicit Sprite(std::string_view picture) { setPicture(picture); }
    explicit Sprite(std::shared_ptr<Texture> texture) { setTexture(std::move(texture)); }

    const std::string& picture() const { return texture_->name(); }
    void setPicture(std::string_view picture) { setTexture(textures().load(picture)); }
    void setTexture(std::shared_ptr<Texture> texture);

    /// The tint and the flips concern the picture only, not the children.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    bool flippedX() const { return flippedX_; }
    bool flippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void draw(Renderer& renderer, const Transform& toTarget, float opacity) const override;

protected:
    Texture& texture() const { return *texture_; }
    virtual Rect shownPart() const { return {{}, size()}; }

private:
    std::shared_ptr<Texture> texture_;
    Color tint_;
    bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
