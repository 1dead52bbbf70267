#pragma once

#include "levels/kit/movable.h"

namespace farm {

/// The part of a popup in which pieces are carried from a panel to the one place where each of them fits.
class Jigsaw final : public Activity {
public:
    struct Look {
        float lowestY;
        int heldZ, droppedZ;
    };
    /// A piece, counted from 0 in the order of `addPiece`, has reached its place and is used up.
    using Fit = std::function<void(int piece, Sprite* place)>;

    Jigsaw(LevelFrame& frame, Layer* popup, const Look& look, Fit fit)
        : frame_(frame), popup_(popup), look_(look), fit_(std::move(fit)) {}

    void addPiece(std::string_view picture, Point at, Sprite* place);
    /// A copy of the first piece, which glides from `at` to that one's place until a piece is taken.
    void addGhost(std::string_view picture, Point at);
    /// The pieces spin into view.
    void offer();

    /// The place appears with a turn while the level is held, and settles as `then` runs.
    void screwIn(Sprite* place, std::function<void()> then);
    /// Rewards a piece, and praises the last. Returns whether it was the last.
    bool countPiece(Point sparkleAt);

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    LevelFrame& frame_;
    Layer* popup_;
    Look look_;
    Fit fit_;
    std::vector<Movable> pieces_;
    std::vector<Sprite*> places_;
    Sprite* ghost_ = nullptr;
    int heldItem_ = 0;  // the piece taken last
    size_t placed_ = 0;
};

}  // namespace farm
