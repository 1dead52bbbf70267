/*
 * Builds the arrows, hands and rings that point at the next step, and drives their loops. Arrows
 * and tapping hands get their loop when they are added, while still hidden, so showing one takes
 * only a position and `show`. The drag hand and the rings get theirs anew each time they are
 * shown.
 */
#include "levels/kit/hints.h"

namespace farm {

Action bob(float low, float high) {
    return forever(together(scaleTo(0.5s, low), moveBy(0.5s, {0, -30})),
                   together(scaleTo(0.5s, high), moveBy(0.5s, {0, 30})));
}

Sprite* addArrow(Node* parent, Point at, float low, float high, int z) {
    // Starts at `high`, the scale at which each round of `bob` ends, so the first round begins
    // without a jump.
    auto* arrow = parent->add<Sprite>("common_ArrowIndication.png", at, {.z = z, .scale = high, .hidden = true});
    arrow->run(bob(low, high));
    return arrow;
}

void showArrowAt(Sprite* arrow, Point at) {
    arrow->setPosition(at);
    arrow->show();
}

Sprite* addTapHint(Node* parent, Point at, float scale) {
    auto* hand = parent->add<Sprite>("head_click1.png", at, {.z = 10, .scale = scale, .hidden = true});
    hand->run(loopFrames(series("head_click%d.png", 1, 2), 0.5s));
    return hand;
}

Sprite* addHintHand(Node* parent, Point at, float scale) {
    return parent->add<Sprite>("Common_hand.png", at, {.z = 10, .scale = scale, .hidden = true});
}

// Clearing the old actions first keeps an earlier endless glide from pulling the hand elsewhere.
void demonstrate(Node* hand, Point from, Point to, Time duration) {
    hand->stopActions();
    hand->setPosition(from);
    hand->show();
    hand->run(forever(moveTo(duration, to), place(from)));
}

Action blinkGrey(std::uint8_t dark, std::uint8_t light) {
    return forever(tintTo(0.5s, {dark, dark, dark}), tintTo(0.5s, {light, light, light}));
}

// This also cancels a `show` that is still waiting in a delay, as in `showAgain`. An arrow treated
// this way has lost its bob for good.
void stopAndHide(Node* hint) {
    hint->stopActions();
    hint->hide();
}

HintRings::HintRings(Node* parent, const Setup& setup) {
    for (Sprite*& ring : rings_) {
        ring = parent->add<Sprite>("round_Indicator.png", {}, setup);
        ring->hide();
    }
}

void HintRings::showAt(int number, Point at) {
    (*this)[number]->setPosition(at);
    showAgain(number);
}

// Ring numbers follow the place in the list, not the count of what is left: if only the first and
// third are to do, rings 1 and 3 show.
void HintRings::showOn(std::span<Sprite* const> things, const std::function<bool(const Sprite*)>& toDo, Point offset) {
    for (int index = 0; index < std::ssize(things); ++index)
        if (toDo(things[index])) showAt(index + 1, things[index]->position() + offset);
}

void HintRings::showAgain(int number, Time wait) {
    Sprite* ring = (*this)[number];
    ring->stopActions();
    ring->run(delay(wait), show(), forever(rotateBy(4.5s, number % 2 == 1 ? 360 : -360)));
}

void HintRings::hideAll() {
    for (Sprite* ring : rings_) stopAndHide(ring);
}

}  // namespace farm
