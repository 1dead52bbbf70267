#pragma once

#include "levels/kit/level_frame.h"

namespace farm {

/// The flickering fire at the tip of a welder in hand, and its sparks and smoke. The welder owns the nodes.
class WeldingFlame {
public:
    explicit WeldingFlame(Node* welder);

    /// Sparks and smoke begin afresh, unless they are flying already.
    void start();
    /// Sparks and smoke die down; the fire flickers on.
    void stop();
    /// All is welded: the fire stands still too.
    void finish();

    /// One move of the finger on an open crack: sparks fly and the crack fades. Returns whether it is now closed,
    /// which takes 82 moves and leaves it at opacity 0.
    bool weld(Node* crack);

private:
    Sprite* fire_;
    ParticleSystem* sparks_;
    ParticleSystem* smoke_;
};

}  // namespace farm
