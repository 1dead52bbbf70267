#pragma once

#include "levels/kit/activity.h"

namespace farm::level07 {

/// What lies and stands in the field, back to front. The game layer owns it all; the steps work on it.
struct Field {
    explicit Field(Node* game);

    /// The last plant, which becomes the scarecrow's head.
    Sprite* bigMelon() const { return plants.back(); }

    std::vector<Sprite*> furrowsBegun, furrowsDug, seeds;
    std::vector<Sprite*> plants;
    Sprite* bigMelonShadow;
    Sprite* carvedFace;
    Sprite* melonGrass;
    std::vector<Sprite*> backLeaves, dirtyMelons, frontLeaves;
    std::vector<Sprite*> dirtPiles;
    Sprite* shirtBack;
    Sprite* pole;
    Sprite* crossStick;
    Sprite* straw;
    Sprite* shirtFront;
    /// One for each plant; the furrows borrow the first seven.
    std::vector<Sprite*> spotArrows;
};

}  // namespace farm::level07
