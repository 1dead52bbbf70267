/*
 * Declares the layer of the level, which owns the level's parts by value and forwards touches to
 * its frame. Frame, rewards and hint rings exist from construction; the rest are optionals that
 * `init` fills once there is a scene to build in. Callbacks and parts refer back into this object,
 * so it must stay where it is while the level runs.
 */
#pragma once

#include "levels/level01/dung_clearing.h"
#include "levels/level01/egg_painting.h"
#include "levels/level01/germ_catching.h"
#include "levels/level01/leg_dressing.h"
#include "levels/level01/nose_wiping.h"
#include "levels/level01/pig_washing.h"
#include "levels/level01/stable_visit.h"

namespace farm {

/// Level 1: the yard is cleared, the pigs are washed and the dog is nursed; then the egg is painted and the horse is
/// seen to in its stable, in either order.
class AnimalClean_View1 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<AnimalClean_View1>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void addScenery();
    void addAnimals();
    void addTools();
    void ViewStart() { clearing_->start(); }
    void finishPart(bool& partDone);

    // Stands first because `rewards_` is built from it, and members are initialised in the order
    // of declaration.
    LevelFrame frame_{*this};
    RewardPopup rewards_{frame_, "KV_ThumbButtons%d"};
    HintRings hintRings_{this};
    std::optional<Camera> camera_;
    std::optional<level01::Pigs> pigs_;
    std::optional<level01::IdleHorse> horse_;
    std::optional<level01::Dog> dog_;

    std::optional<level01::DungClearing> clearing_;
    // Declared before the tools, so that it is destroyed after them: a tool keeps a reference to
    // its panel.
    std::optional<ToolPanel> tools_;
    std::optional<level01::Soap> soap_;
    std::optional<level01::WaterPipe> waterPipe_;
    std::optional<level01::Magnifier> magnifier_;
    std::optional<level01::Plaster> plaster_;
    std::optional<level01::NoseWiping> tissue_;
    std::optional<level01::EggPainting> eggPainting_;
    std::optional<level01::StableVisit> stableVisit_;
    bool eggDone_ = false;
    bool horseDone_ = false;
    bool levelEndLatch_ = false;
};

}  // namespace farm
