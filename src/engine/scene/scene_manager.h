#pragma once

#include "engine/core/current.h"
#include "engine/scene/layer.h"

namespace engine {

/// Owns a stack of scenes and runs the top one. A change to the stack takes effect between frames.
class SceneManager : public Current<SceneManager> {
public:
    /// Ends the running scene and any that it covers. Also starts the first scene.
    void replace(std::shared_ptr<Scene> scene) { next_ = {std::move(scene)}; }
    void push(std::shared_ptr<Scene> scene) { next_.push_back(std::move(scene)); }
    /// Popping the last scene ends the game.
    void pop();
    /// Ends the game after this frame.
    void end() { ended_ = true; }
    bool ended() const { return ended_; }

    /// While paused, actions and timers stand still; drawing and input go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    /// Null before the first scene.
    Scene* running() const { return stack_.empty() ? nullptr : stack_.back().get(); }

    /// Returns whether another scene is running now.
    bool applyChanges();
    void advance(Time time);

private:
    void updateTree(Node& node, Time time);

    std::vector<std::shared_ptr<Scene>> stack_, next_;
    std::vector<std::shared_ptr<Performance>> due_;
    bool paused_ = false;
    bool ended_ = false;
};

inline SceneManager& scenes() { return SceneManager::current(); }

}  // namespace engine
