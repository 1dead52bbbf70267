#pragma once

#include <array>

#include "levels/kit/activity.h"

namespace farm::level08 {

/// The five fish. They face left, and hang sadly in the net until they are freed.
class Shoal {
public:
    explicit Shoal(Node* parent);

    void smile();
    /// From now on they swim to and fro across the pond.
    void GermsMove();

private:
    struct Fish {
        Sprite* body;
        Sprite* lips;
    };

    std::array<Fish, 5> fish_{};
};

}  // namespace farm::level08
