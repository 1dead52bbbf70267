/*
 * Draws the children through two nested clips, first the box around the stencil, then its shape.
 */
#include "engine/widgets/clipping_node.h"

#include "engine/render/renderer.h"
#include "engine/scene/draw_order.h"

namespace engine {

void ClippingNode::draw(Renderer& renderer, const Transform& toTarget, float opacity) const {
    if (children().empty()) return;
    renderer.clipToBox(toTarget.around(stencil_->box()), [&] {
        // The stencil is drawn at opacity 1, so fading this node dims the children without
        // shifting the threshold's edge.
        renderer.clipToShape([&] { stencil_->draw(renderer, toTarget * stencil_->toParent(), 1); }, alphaThreshold_,
                             [&] {
                                 for (const auto& child : children()) drawTree(*child, renderer, toTarget, opacity);
                             });
    });
}

}  // namespace engine
