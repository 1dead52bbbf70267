#pragma once

#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"
#include "shared/globals.h"

namespace farm {

/// The level map: a tall picture that scrolls, with an unseen marker to tap for each level.
class LevelScreen final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<LevelScreen>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void addMap();
    void addSignposts();
    void arrive();
    void goHome();
    void choose(int level);
    static void ReplaceScene();

    Node* buttons_ = nullptr;
    Node* busyLock_ = nullptr;
    ScrollView* scroll_ = nullptr;
    Node* map_ = nullptr;  // in what scrolls, with the map's own coordinates
    Sprite* home_ = nullptr;
    Sprite* more_ = nullptr;
    Sprite* channel_ = nullptr;
    ParticleSystem* sparkle_ = nullptr;
    std::vector<Sprite*> markers_;
    std::vector<Sprite*> boards_;
};

}  // namespace farm
