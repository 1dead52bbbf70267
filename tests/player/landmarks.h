#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace farm {

using namespace engine;

/// Where a hint showed the finger to go, or where a step's sparkle burst, and what lay there: the frontmost thing under
/// that point, or the scenery if there was no thing.
struct Landmark {
    std::string mark;   // the hint's picture, or "sparkle"
    std::string thing;  // the picture under it and its place among the sprites with that picture, as "Egg.png#0"
    Point onThing;      // in the thing's own units, from its lower-left corner
    Point inScene;
};

/// Notes each hint as it shows or moves away, and each sparkle as it bursts. With CLOVERPATCH_TRACE set, it also prints
/// them, so that two window shapes can be compared line by line.
class Landmarks {
public:
    void look();
    const std::vector<Landmark>& seen() const { return seen_; }

private:
    void note(std::string mark, Point at);

    std::vector<std::pair<const Sprite*, Point>> hints_;
    std::vector<std::pair<const Node*, Point>> sparkles_;  // those emitting, in the scene's units
    std::vector<std::pair<const Node*, Point>> placed_;    // all of them, in their parents' units
    const Node* scene_ = nullptr;
    std::vector<Landmark> seen_;
};

}  // namespace farm
