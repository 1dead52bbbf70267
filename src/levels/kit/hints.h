#pragma once

#include <array>
#include <span>

#include "levels/kit/activity.h"

// What shows a child who cannot read where to go. All of it starts hidden.
namespace farm {

/// Without end: dips by 30 units while scaling to `low`, and rises while scaling to `high`.
Action bob(float low, float high);

/// An arrow that bobs between two scales. Its box is the target of whatever is carried to it.
Sprite* addArrow(Node* parent, Point at, float low = 0.7F, float high = 0.6F, int z = 10);

inline Sprite* addSmallArrow(Node* parent, Point at = {}) { return addArrow(parent, at, 0.6F, 0.5F, 5); }
void showArrowAt(Sprite* arrow, Point at);

/// A hand that taps on the spot.
Sprite* addTapHint(Node* parent, Point at = {}, float scale = 1);

/// A hand to show a drag with, by `demonstrate`.
Sprite* addHintHand(Node* parent, Point at = {}, float scale = 1);
/// Shows `hand` gliding from one point to the other, over and over.
void demonstrate(Node* hand, Point from, Point to, Time duration);

/// Without end: what is still to be put in its place shows there as a shape that blinks between two greys.
Action blinkGrey(std::uint8_t dark, std::uint8_t light);

void stopAndHide(Node* hint);

/// Rings that spin around what is still to do. They are numbered from 1; the odd ones turn clockwise.
class HintRings {
public:
    explicit HintRings(Node* parent, const Setup& setup = {.z = 20});

    Sprite* operator[](int number) const { return rings_[number - 1]; }
    void showAt(int number, Point at);
    /// Shows ring n at `offset` from the n-th of the things, for each that is still `toDo`.
    void showOn(std::span<Sprite* const> things, const std::function<bool(const Sprite*)>& toDo, Point offset = {});
    /// Shows a ring where it was last.
    void showAgain(int number, Time wait = 0s);
    void hideAll();

private:
    std::array<Sprite*, 14> rings_{};
};

}  // namespace farm
