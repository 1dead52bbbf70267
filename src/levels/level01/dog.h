#pragma once

#include "levels/kit/horse.h"
#include "levels/kit/level_frame.h"

namespace farm::level01 {

/// The dog, with germs in its fur, a hurt leg and a running nose. The level's timers keep it moving, and hold on to
/// this.
class Dog {
public:
    /// The horse raises an eyebrow when the dog looks about.
    Dog(LevelFrame& frame, const Horse& horse);
    Dog(const Dog&) = delete;
    Dog& operator=(const Dog&) = delete;

    const std::array<Sprite*, 2>& drips() const { return drips_; }

    void loseGerms();
    void wearPlaster();
    void smile();

private:
    void addFace(Sprite* body);
    Sprite* addDrip(Point at, Time wait);
    void DogEyeAnimation(const Horse& horse);
    void DogAnimation();

    std::vector<Sprite*> germs_;
    Sprite* injury_;
    Sprite* plaster_;
    Sprite* face_ = nullptr;
    Sprite* eyeball_ = nullptr;
    Sprite* lips_ = nullptr;
    Sprite* tongue_ = nullptr;
    std::array<Sprite*, 2> drips_{};
    Sprite* rightEar_ = nullptr;
    Sprite* leftEar_ = nullptr;
};

}  // namespace farm::level01
