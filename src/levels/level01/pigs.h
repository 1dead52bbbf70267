#pragma once

#include "levels/kit/level_frame.h"

namespace farm::level01 {

/// A muddy pig. Its soap bubbles are there from the start, at opacity 0.
class Pig {
public:
    /// The two pigs keep different time, so that they do not move as one.
    struct Tempo {
        Time breath;
        Time beforeBlink;
        Time faceBubbles, bodyBubbles;  // by how much each bubble's pulse is slower than the one before
    };

    Pig(Node* yard, Point at, const Tempo& tempo);

    const std::vector<Sprite*>& faceBubbles() const { return faceBubbles_; }
    const std::vector<Sprite*>& bodyBubbles() const { return bodyBubbles_; }
    const Sprite* body() const { return body_; }

    void addTail();
    void loseDirt();
    void look(int way);
    void wiggleEars();
    void sniff();
    void tiltFace();

private:
    Sprite* body_;
    Sprite* face_;
    std::array<Sprite*, 2> dirt_{};
    std::vector<Sprite*> faceBubbles_, bodyBubbles_;
    Sprite* leftEar_;
    Sprite* rightEar_;
    Sprite* eyeball_;
    Sprite* nose_;
};

/// The two pigs in their puddle. The level's timers keep them moving, and hold on to this.
class Pigs {
public:
    explicit Pigs(LevelFrame& frame);
    Pigs(const Pigs&) = delete;
    Pigs& operator=(const Pigs&) = delete;

    /// 1 or 2.
    Pig& operator[](int number) { return pigs_[number - 1]; }

private:
    void PigEyeBallAnimation();
    void PigAnimation();

    std::vector<Pig> pigs_;
};

}  // namespace farm::level01
