#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only where the stencil's alpha is above a threshold. The stencil is drawn as if it were a child;
/// it may well be a visible child of another node, and is kept alive for as long as this one lives.
class ClippingNode : public Node {
public:
    ClippingNode(Node* stencil, float alphaThreshold)
        : stencil_(stencil->shared_from_this()), alphaThreshold_(alphaThreshold) {}

    void draw(Renderer& renderer, const Transform& toTarget, float opacity) const override;
    bool drawsChildren() const override { return true; }

private:
    std::shared_ptr<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace engine
