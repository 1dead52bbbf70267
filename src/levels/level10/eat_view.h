#pragma once

#include "levels/kit/level.h"
#include "levels/level10/feeding.h"
#include "levels/level10/watering.h"

namespace farm {

/// Level 10: the horse is fed the three fruits that it thinks of, and then watered.
class EatView10 final : public Level {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<EatView10>()); }
    void init() override;

private:
    void ViewStart() { feeding_->start(); }

    std::optional<level10::HungryHorse> horse_;
    std::optional<level10::Feeding> feeding_;
    std::optional<level10::Watering> watering_;
};

}  // namespace farm
