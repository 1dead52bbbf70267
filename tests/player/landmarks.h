#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace farm {

using namespace engine;

/// A picture with its numbers as "%d", but for the level's number after a leading "V": the series that it belongs to,
/// such as the frames of one animation or the tiles of one drawing ("V3_BG_%d.png").
std::string seriesOf(const std::string& picture);

/// Where a hint showed the finger to go or where a step's sparkle burst, and what lay there: the frontmost thing under
/// that point, or the scenery if there was no thing.
struct Landmark {
    std::string mark;   // "tapping hand", another hint's picture, or "sparkle"
    std::string thing;  // the series of the picture under it, and its place among the sprites of that series
    Point onThing;      // in the thing's own units, from its lower-left corner
    Point inScene;
    /// Which showing of a hint, or which burst of a sparkle, this was: a gliding hand notes both ends of its way in
    /// one showing.
    int showing = 0;
    /// Which hint it was: its picture and its place among the hints of that picture; or "sparkle".
    std::string hint;
};

/// Notes each hint as it shows and where a gliding hand turns back, and each sparkle as it bursts. With
/// CLOVERPATCH_TRACE set, it also prints them, so that two window shapes can be compared line by line.
class Landmarks {
public:
    /// With expected landmarks, each landmark from now on must lie where one of them lay, on the same thing, and each
    /// spot where they lay must be shown as many times: they were taken at the design size, where the hints, tools
    /// and sparkles are where they belong. They must hold a hint and a sparkle, or nothing would be held to them.
    explicit Landmarks(std::optional<std::vector<Landmark>> expected = std::nullopt);

    void look();
    const std::vector<Landmark>& seen() const { return seen_; }
    /// With expected landmarks, one line for each fault: a hint or a sparkle that they lack, a landmark that lay where
    /// none of them did, and a spot of theirs that was shown a different number of times than at the design size.
    std::vector<std::string> faults() const;

private:
    /// The expected landmarks that lie close together on the same thing are one spot.
    struct Spot {
        Landmark first;
        std::vector<int> expectedShowings, showings;
    };

    void note(const std::string& mark, Point at, int showing, const std::string& hint);
    /// The spot of the expected landmark that this one lies nearest to, on its thing; or none.
    std::optional<size_t> spotOf(const Landmark& landmark) const;

    std::optional<std::vector<Landmark>> expected_;
    std::vector<size_t> spotOfExpected_;
    std::vector<Spot> spots_;
    int showings_ = 0;
    struct Shown {
        const Sprite* hint;
        Point tipOnParent;
        int showing;
        std::string which;
    };
    std::vector<Shown> hints_;
    std::vector<std::pair<const Node*, int>> sparkles_;
    std::vector<Landmark> seen_;
    std::vector<std::string> strays_;
};

}  // namespace farm
