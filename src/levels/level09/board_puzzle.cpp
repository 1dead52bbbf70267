/*
 * Runs a jigsaw inside a popup. The constructor lays out the box, hidden places and loose pieces;
 * opening the popup offers the jigsaw, which reports each fitting piece to `fit`. The last piece
 * closes the popup, and then the scene celebrates and `done` is called.
 */
#include "levels/level09/board_puzzle.h"

#include <algorithm>

#include "levels/kit/scatter.h"

namespace farm::level09 {
namespace {

constexpr std::string_view kPiecePictures = "V9_BoardPop_ThumbPart_%d.png";
// Places and pieces are paired by index: the piece that starts at kPieces[0] belongs at
// kPlaces[0].
constexpr std::array<Point, 5> kPlaces{{{404, 361}, {517, 414}, {669, 411}, {514, 312}, {653, 313}}};
constexpr std::array<Point, 5> kPieces{{{302, 117}, {425, 111}, {556, 110}, {692, 114}, {827, 134}}};
constexpr Point kHintStart{303, 154};

}  // namespace

BoardPuzzle::BoardPuzzle(LevelFrame& frame, Sprite* fruitBoard, std::function<void()> done)
    : TaskPopup(frame), fruitBoard_(fruitBoard), done_(std::move(done)) {
    add("Popup_BoxBackPart.png", {568, 300});
    add("V9_BoardPop_BackPart.png", {556, 345});
    add("Popup_BottomPanel.png", {580, 97});
    const auto places = scatter(layer_, "V9_BoardPop_UsePart_%d.png", kPlaces, {.hidden = true});
    jigsaw_.addGhost(numbered(kPiecePictures, 1), kHintStart);
    addBox();
    for (int piece = 0; piece < std::ssize(kPieces); ++piece)
        jigsaw_.addPiece(numbered(kPiecePictures, piece + 1), kPieces[piece], places[piece]);
    include(jigsaw_);
}

void BoardPuzzle::BoardPopupOpn() {
    open([this] { jigsaw_.offer(); });
}

void BoardPuzzle::fit(Sprite* part) {
    const auto gone = [this] {
        frame_.celebrate(fruitBoard_->position());
        done_();
    };
    jigsaw_.screwIn(part, [this, part, gone] {
        // A piece is counted from the callback of its screwing in, and only the count that
        // completes the board closes the popup.
        if (jigsaw_.countPiece(part->position())) close(gone);
    });
}

void BoardPuzzle::leaving() {
    fruitBoard_->setPicture("V9_FruitBoard_2.png");
    fruitBoard_->setPosition({883, 498});
}

}  // namespace farm::level09
