#pragma once

#include "levels/kit/activity.h"

namespace farm::level05 {

/// The figure in the field, with a pail for a head. It takes on what the child does for it in the popups.
class Scarecrow {
public:
    explicit Scarecrow(Layer* game);

    void wipePail() { dirt_->setOpacity(0); }
    /// `painting` has the size of the design, and the strokes where they were on the popup's pail.
    void paintPail(const std::shared_ptr<Sprite>& painting);
    void dress(int wool);

private:
    Sprite* clothBack_;
    Node* paint_;
    Sprite* dirt_;
    Sprite* cloth_;
};

}  // namespace farm::level05
