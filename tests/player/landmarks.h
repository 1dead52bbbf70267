#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace farm {

using namespace engine;

/// Where a hint showed the finger to go or where a step's sparkle burst, and what lay there: the frontmost thing under
/// that point, or the scenery if there was no thing.
struct Landmark {
    std::string mark;   // "tapping hand", another hint's picture, or "sparkle"
    std::string thing;  // the picture under it, its numbers as "%d", and its place among the sprites of that series
    Point onThing;      // in the thing's own units, from its lower-left corner
    Point inScene;
};

/// Notes each hint as it shows and where a gliding hand turns back, and each sparkle as it bursts. With
/// CLOVERPATCH_TRACE set, it also prints them, so that two window shapes can be compared line by line.
class Landmarks {
public:
    /// Each landmark from now on must lie where one of these lay, on the same thing: they were taken at the design
    /// size, where the hints, tools and sparkles are where they belong.
    explicit Landmarks(std::vector<Landmark> expected = {}) : expected_(std::move(expected)) {}

    void look();
    const std::vector<Landmark>& seen() const { return seen_; }
    /// One line for each landmark that lay where none of the expected ones did.
    const std::vector<std::string>& strays() const { return strays_; }

private:
    void note(const std::string& mark, Point at);
    bool isExpected(const std::string& mark, Point at) const;

    std::vector<Landmark> expected_;
    std::vector<std::pair<const Sprite*, Point>> hints_;
    std::vector<std::pair<const Node*, int>> sparkles_;
    std::vector<Landmark> seen_;
    std::vector<std::string> strays_;
};

}  // namespace farm
