#pragma once

#include <array>

#include "engine/scene/sprite.h"
#include "shared/globals.h"

// The living figures of the main menu. Each builds itself into the layer that it is given, which owns its nodes.
namespace farm {

class MenuPigs {
public:
    explicit MenuPigs(Node* layer);
    /// One of the two shakes its head, now and every five seconds.
    void PigFaceAnim();

private:
    std::array<Sprite*, 2> faces_{};
};

class MenuGirl {
public:
    explicit MenuGirl(Node* layer);
    void GirlAnimation();

private:
    Sprite* body_;
    Sprite* hand_;
    Sprite* eyeball_;
};

struct DogHead {
    Sprite* face;
    Sprite* leftEar;
    Sprite* rightEar;

    void flapEars() const;
    void shake() const;
};

class MenuDog {
public:
    explicit MenuDog(Node* layer);
    void DogAnimation();

private:
    DogHead head_{};
    Sprite* eyeball_;
};

}  // namespace farm
