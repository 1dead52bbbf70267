/*
 * Lets pieces be dragged from a panel onto their places, with one index linking each piece to its
 * place. A piece that meets its place is hidden and reported through `fit_`; one let go elsewhere
 * tumbles home. The owner decides what a fit looks like, and calls `screwIn` and `countPiece`
 * itself.
 */
#include "levels/kit/jigsaw.h"

#include "levels/kit/hints.h"

namespace farm {

void Jigsaw::addPiece(std::string_view picture, Point at, Sprite* place) {
    pieces_.emplace_back(frame_, popup_->add<Sprite>(picture, at, {.opacity = 0}), look_.lowestY);
    places_.push_back(place);
}

void Jigsaw::addGhost(std::string_view picture, Point at) {
    ghost_ = popup_->add<Sprite>(picture, at, {.opacity = 230, .hidden = true});
}

void Jigsaw::offer() {
    audio().playEffect("Panel Entry.mp3");
    for (const Movable& piece : pieces_) piece->run(together(fadeTo(0.5s, Ready), rotateBy(0.5s, 360)));
    if (!ghost_) return;
    // Waits until the pieces have faded in. The glide aims at the first place, so a ghost needs at
    // least one piece.
    ghost_->run(delay(0.5s),
                call([this] { demonstrate(ghost_, ghost_->position(), places_.front()->position(), 1s); }));
}

void Jigsaw::touchBegan(const Touch& touch) {
    // The condition looks at the piece taken last, so the loop ends once one is picked up, and a
    // second touch takes nothing while one is held.
    for (int piece = 0; piece < std::ssize(pieces_) && !pieces_[heldItem_].held(); ++piece) {
        if (!pieces_[piece].pickUp(touch)) continue;
        heldItem_ = piece;
        if (ghost_) stopAndHide(ghost_);
        pieces_[piece]->setZ(look_.heldZ);
    }
}

void Jigsaw::touchMoved(const Touch& touch) {
    Movable& piece = pieces_[heldItem_];
    if (!piece.follow(touch) || !piece.tip()->meets(places_[heldItem_])) return;
    piece.letGo();
    piece->setOpacity(0);
    fit_(heldItem_, places_[heldItem_]);
}

void Jigsaw::touchEnded(const Touch& /*touch*/) {
    Movable& piece = pieces_[heldItem_];
    if (!piece.release()) return;
    // The piece keeps its raised z until it is home. The callback refers into `pieces_`, so all
    // pieces must be added before play begins.
    piece->run(piece.somersaultHome(), call([this, &piece] { piece->setZ(look_.droppedZ); }));
}

void Jigsaw::screwIn(Sprite* place, std::function<void()> then) {
    place->setScale(1.1);
    place->show();
    place->run(rotateBy(0.5s, 360), scaleTo(0.3s, 1));
    frame_.hold(0.5s, std::move(then));
}

bool Jigsaw::countPiece(Point sparkleAt) {
    frame_.sparkle(sparkleAt);
    // With three pieces, the third call raises the count to 3 and gives the praise.
    if (++placed_ < pieces_.size()) return false;
    frame_.praise();
    return true;
}

}  // namespace farm
