#pragma once

#include "engine/core/view.h"
#include "engine/scene/node.h"

namespace engine {

/// A node as large as the visible area. It is placed by its lower left corner and scales about its anchor.
class Layer : public Node {
public:
    Layer() { setSize(view().visibleSize()); }

    /// Builds the content; `make` calls it once the layer has an owner.
    virtual void init() {}

    Transform toParent() const override {
        Transform transform = Node::toParent();
        transform.origin += {anchor().x * size().width, anchor().y * size().height};
        return transform;
    }
};

/// The root of a tree that the scene manager can run.
class Scene final : public Layer {};

template <std::derived_from<Layer> T>
std::shared_ptr<T> make() {
    auto layer = std::make_shared<T>();
    layer->init();
    return layer;
}

inline std::shared_ptr<Scene> sceneWith(const std::shared_ptr<Layer>& layer) {
    auto scene = std::make_shared<Scene>();
    scene->add(layer);
    return scene;
}

}  // namespace engine
