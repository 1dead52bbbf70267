/*
 * Declares the main menu's layer, which keeps plain pointers to the nodes that its touch handling
 * and animations need again after init().
 */
#pragma once

#include "engine/scene/layer.h"
#include "engine/widgets/particle_system.h"
#include "screens/menu_figures.h"

namespace farm {

class MainScreen final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<MainScreen>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(int key) override;

private:
    void addFarm(Node* game);
    void addTitleAndPlay(Node* game);
    void play();
    void switchSound();
    static void LoadBgMusic();

    // Filled in place by init(), once there is a layer to build on. The pigs' repeating action
    // holds their address, so they must not be moved.
    std::optional<MenuPigs> pigs_;
    std::optional<MenuGirl> girl_;
    std::optional<MenuDog> dog_;
    Node* busyLock_ = nullptr;
    Sprite* play_ = nullptr;
    Sprite* music_ = nullptr;
    Sprite* more_ = nullptr;
    Sprite* channel_ = nullptr;
    ParticleSystem* playParticle_ = nullptr;
};

}  // namespace farm
