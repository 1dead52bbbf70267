#pragma once

#include "engine/audio/audio.h"
#include "engine/core/view.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"

namespace engine {

/// Owns the engine's services and steps them on a clock that its owner keeps. It needs neither a window nor a renderer;
/// where there is a renderer, that must outlive it.
class Runtime : public Current<Runtime> {
public:
    Runtime(Size window, const std::string& assetFolder, const std::string& writableFolder,
            std::unique_ptr<Audio> audio)
        : files_(assetFolder, writableFolder), view_(window), audio_(std::move(audio)) {}

    /// One frame of the game: posted tasks, input, actions and timers, scene changes, the store.
    void update(Time time);
    /// What still has to happen while the frame loop is stopped.
    void idle();
    /// Draws the running scene into these pixels of the window, which hold it at its launch size: into the view's
    /// picture, between black bars where it has any.
    void draw(const Rect& viewport);

    Time frameInterval() const { return frameInterval_; }
    void setFrameInterval(Time interval) { frameInterval_ = interval; }
    /// While it is not animating, the owner neither updates nor draws.
    bool animating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }

private:
    void changeScene();

    Files files_;
    Store store_;
    View view_;
    std::unique_ptr<Audio> audio_;
    TextureCache textures_;
    Input input_;
    SceneManager scenes_;
    Time frameInterval_ = Time(1s) / 60;
    bool animating_ = true;
    bool sceneIsNew_ = false;
};

inline Runtime& runtime() { return Runtime::current(); }

}  // namespace engine
