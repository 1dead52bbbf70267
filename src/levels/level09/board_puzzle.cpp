#include "levels/level09/board_puzzle.h"

#include <algorithm>

#include "levels/kit/hints.h"
#include "levels/kit/scatter.h"

namespace farm::level09 {
namespace {

constexpr std::string_view kPiecePictures = "V9_BoardPop_ThumbPart_%d.png";
constexpr std::array<Point, 5> kPlaces{{{404, 361}, {517, 414}, {669, 411}, {514, 312}, {653, 313}}};
constexpr std::array<Point, 5> kPieces{{{302, 117}, {425, 111}, {556, 110}, {692, 114}, {827, 134}}};
constexpr Point kHintStart{303, 154};

}  // namespace

BoardPuzzle::BoardPuzzle(LevelFrame& frame, Sprite* fruitBoard, std::function<void()> done)
    : TaskPopup(frame), fruitBoard_(fruitBoard), done_(std::move(done)) {
    add("Popup_BoxBackPart.png", {568, 300});
    add("V9_BoardPop_BackPart.png", {556, 345});
    add("Popup_BottomPanel.png", {580, 97});
    places_ = scatter(layer_, "V9_BoardPop_UsePart_%d.png", kPlaces, {.hidden = true});
    pieceHint_ = add(numbered(kPiecePictures, 1), kHintStart, {.opacity = 230, .hidden = true});
    addBox();
    pieces_ = scatter(layer_, kPiecePictures, kPieces, {.opacity = 0});
    hitPoint_ = addHitBox(layer_);
}

void BoardPuzzle::BoardPopupOpn() {
    open([this] { offerPieces(); });
}

void BoardPuzzle::offerPieces() {
    audio().playEffect("Panel Entry.mp3");
    for (Sprite* piece : pieces_) piece->run(together(fadeTo(0.5s, Ready), rotateBy(0.5s, 360)));
    pieceHint_->run(delay(0.5s), call([this] { demonstrate(pieceHint_, kHintStart, kPlaces.front(), 1s); }));
}

void BoardPuzzle::touchBegan(const Touch& touch) {
    const auto taken = std::ranges::find_if(pieces_, [&](const Sprite* piece) { return takes(piece, touch); });
    if (boardPiece_ || taken == pieces_.end()) return;
    tapSound();
    boardPiece_ = taken - pieces_.begin();
    stopAndHide(pieceHint_);
    (*taken)->setZ(10);
}

void BoardPuzzle::touchMoved(const Touch& touch) {
    if (!boardPiece_) return;
    Sprite* piece = pieces_[*boardPiece_];
    Sprite* part = places_[*boardPiece_];
    piece->setPosition(noLowerThan(75, layer_->toLocal(touch)));
    hitPoint_->setPosition(piece->position());
    if (!hitPoint_->meets(part)) return;

    boardPiece_.reset();
    piece->hide();
    part->setScale(1.1);
    part->show();
    part->run(rotateBy(0.5s, 360));
    frame_.hold(0.5s, [this, part] { fitted(part); });
}

void BoardPuzzle::touchEnded(const Touch& /*touch*/) {
    if (!boardPiece_) return;
    Sprite* piece = pieces_[*boardPiece_];
    audio().playEffect("Panel Exit.mp3");
    frame_.hold(0.6s);
    piece->run(together(moveTo(0.5s, kPieces[*boardPiece_]), rotateBy(0.5s, -360)), call([piece] { piece->setZ(1); }));
    boardPiece_.reset();
}

void BoardPuzzle::fitted(Sprite* part) {
    part->run(scaleTo(0.3s, 1));
    frame_.sparkle(part->position());
    if (!std::ranges::all_of(places_, &Node::visible)) return;
    frame_.praise();
    close([this] {
        frame_.celebrate(fruitBoard_->position());
        done_();
    });
}

void BoardPuzzle::leaving() {
    fruitBoard_->setPicture("V9_FruitBoard_2.png");
    fruitBoard_->setPosition({883, 498});
}

}  // namespace farm::level09
