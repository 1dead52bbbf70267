#pragma once

#include <span>

#include "levels/kit/activity.h"

namespace farm {

/// A sprite at each of the places. A "%d" in the picture's name counts them from 1.
inline std::vector<Sprite*> scatter(Node* parent, std::string_view pictures, std::span<const Point> places,
                                    const Setup& setup = {}) {
    const bool counted = pictures.find("%d") != std::string_view::npos;
    std::vector<Sprite*> sprites;
    for (int number = 1; const Point at : places)
        sprites.push_back(
            parent->add<Sprite>(counted ? numbered(pictures, number++) : std::string(pictures), at, setup));
    return sprites;
}

}  // namespace farm
