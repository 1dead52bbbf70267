#pragma once

#include "levels/level10/feeding.h"
#include "levels/level10/watering.h"

namespace farm {

/// Level 10: the horse is fed the three fruits that it thinks of, and then watered.
class EatView10 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<EatView10>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void ViewStart() { feeding_->start(); }

    LevelFrame frame_{*this};
    std::optional<level10::HungryHorse> horse_;
    std::optional<level10::Feeding> feeding_;
    std::optional<level10::Watering> watering_;
};

}  // namespace farm
