#pragma once

#include "levels/kit/horse.h"
#include "levels/kit/level_frame.h"

namespace farm::level01 {

/// Where the sparkle of a step done on the dog bursts, from the dog's position in the yard's units.
constexpr Point kDogSparkle{70, 134};

/// The dog, with germs in its fur, a hurt leg and a running nose. The level's timers keep it moving, and hold on to
/// this.
class Dog {
public:
    /// The horse raises an eyebrow when the dog looks about.
    Dog(LevelFrame& frame, const Horse& horse);
    Dog(const Dog&) = delete;
    Dog& operator=(const Dog&) = delete;

    const Sprite* body() const { return body_; }
    const std::array<Sprite*, 2>& drips() const { return drips_; }

    void loseGerms();
    void wearPlaster();
    void smile();

private:
    void addFace(Sprite* body);
    Sprite* addDrip(Point at, Time wait);
    void DogEyeAnimation(const Horse& horse);
    void DogAnimation();

    Sprite* body_;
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
