#pragma once

#include "levels/kit/tool_panel.h"

// What the seed bags and the watering cans of all fields have in common.
namespace farm {

/// The ways of a seed bag in the hand. The scene owns its nodes.
class SeedBag {
public:
    static constexpr Tool::Look at(Point home) {
        return {"V3_Pnl_Tool_4.png", "V3_Use_Tool_4.png", home, 76, {-50, -100}};
    }

    explicit SeedBag(Sprite* inHand)
        : bag_(inHand), seedParticle_(addStoppedParticles(inHand, "SeedParticle.plist", {77, 109}, 30)) {}

    /// It tips over and pours. The hit point is twice as large from now on.
    void tip(LevelFrame& frame) {
        audio().loopEffect("pouring_salt.mp3");
        frame.hitPoint()->setScale(2);
        bag_->run(backOut(rotateBy(0.3s, -110)), call([this] { seedParticle_->restart(); }));
    }

    void turnUpright() {
        audio().stopAllEffects();
        seedParticle_->stop();
        bag_->stopActions();  // After a mere tap it is still tipping, and would begin to pour on its way home.
        bag_->run(rotateTo(0.5s, 0));
    }

private:
    Sprite* bag_;
    ParticleSystem* seedParticle_;
};

/// `spout` is where the water lands, from the finger.
constexpr Tool::Look wateringCanAt(Point home, Point spout = {100, -100}) {
    return {"V3_Pnl_Tool_5.png", "V3_Use_Tool_5.png", home, 76, spout};
}

inline void addWaterFlow(Sprite* can) { addParticles(can, "JugWaterFlowPart.plist", {150, 64}, 30); }

/// One move of the can over a plant, which is ready until it is grown. Returns whether it is now.
inline bool grow(Sprite* plant, LevelFrame& frame) {
    plant->setScale(plant->scale().x + 0.01);
    if (plant->scale().x < 0.95) return false;
    plant->setOpacity(Inert);
    plant->run(backOut(scaleTo(0.3s, 1)));
    frame.sparkle(plant->position() + Point{0, 50});
    return true;
}

}  // namespace farm
