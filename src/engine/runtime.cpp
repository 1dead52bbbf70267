#include "engine/runtime.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/mailbox.h"
#include "engine/render/renderer.h"
#include "engine/scene/draw_order.h"

namespace engine {

void Runtime::update(Time time) {
    mailbox::deliver();
    changeScene();
    if (Scene* scene = scenes_.running()) input_.dispatch(*scene);
    changeScene();  // A scene that a touch has ended does not get to act once more.
    scenes_.advance(time);
    changeScene();
    store_.flush();
}

void Runtime::idle() {
    mailbox::deliver();
    store_.flush();
}

void Runtime::changeScene() {
    if (!scenes_.applyChanges()) return;
    input_.dropListeners();
    textures_.dropUnused();
    sceneIsNew_ = true;
}

void Runtime::draw(const Rect& viewport) {
    if (std::exchange(sceneIsNew_, false)) {
        textures_.uploadAll();
#ifdef __GLIBC__
        // The pictures' pixels have gone to the GPU, and the scene that has gone has freed its own: give back the
        // pages that this leaves free, rather than keep them resident for a scene that may not need them.
        malloc_trim(0);
#endif
    }
    // The bars beside the view's picture stay as cleared.
    const Rect picture = view_.picture();
    const Point lowerLeft = view_.toScene({picture.left(), picture.top()});
    const Point span = view_.toScene({picture.right(), picture.bottom()}) - lowerLeft;
    const float scale = viewport.size.width / view_.windowSize().width;
    const Rect shownIn{viewport.origin + picture.origin * scale,
                       {picture.size.width * scale, picture.size.height * scale}};

    Renderer& renderer = Renderer::current();
    renderer.drawFrame(viewport, shownIn, {lowerLeft, {span.x, span.y}}, [&] {
        if (const Scene* scene = scenes_.running()) drawTree(*scene, renderer);
    });
}

}  // namespace engine
