/*
 * Plays the window task in two stages: glass pieces are fitted into their slots, then glue is
 * rubbed over the crack until it is gone. The slots start hidden, and glassPieces_ pairs each with
 * its piece. The glue arrives only when the count of fitted pieces says so, and the last rub leads
 * to endGlazing, which mends the room's window and closes the popup.
 */
#include "levels/level02/window_glazing.h"

#include "levels/kit/scatter.h"

namespace farm::level02 {
namespace {

constexpr std::string_view kPiecePictures = "V2_WindowPop_Thumb_Crack_%d.png";
constexpr std::array<Point, 5> kSlots{{{457, 384}, {596, 389}, {474, 289}, {579, 280}, {640, 314}}};
constexpr std::array<Point, 5> kPiecesOnPanel{{{303, 154}, {448, 129}, {579, 125}, {706, 122}, {826, 144}}};
constexpr Point kGlueHome{303, 190};
constexpr Point kSparkleFromCrack{1, 118};
constexpr Rect kGlueArea{{450, 260}, {200, 180}};

}  // namespace

WindowGlazing::WindowGlazing(Room& room, ToolPanel& tools) : ToolTask(room, tools) {
    add("V2_WindowPop_Glass.png", {576, 369});
    crack_ = add("V2_WindowPop_Crack.png", {553, 327});
    add("Popup_BottomPanel.png", {568, 125});
    glassSlots_ = scatter(layer_, "V2_WindowPop_Use_Crack_%d.png", kSlots, {.hidden = true});
    glassPieces_.addGhost(numbered(kPiecePictures, 1), kPiecesOnPanel[0]);
    addBox();
    // Piece, place and slot share an index from 0, while the pictures count from 1: piece 4 uses
    // picture 5 and slot 4.
    for (int piece = 0; piece < std::ssize(kSlots); ++piece)
        glassPieces_.addPiece(numbered(kPiecePictures, piece + 1), kPiecesOnPanel[piece], glassSlots_[piece]);
    include(glassPieces_);
    glue_ = {frame_, add("V2_WindowPop_ToolGlue.png", kGlueHome - kOffRight, {.opacity = Inert}), 70};
}

void WindowGlazing::WindowPopupOpn() {
    open([this] { glassPieces_.offer(); });
}

void WindowGlazing::touchBegan(const Touch& touch) {
    // Tilted while in hand; both ways out of the hand turn it back to 0.
    if (glue_.pickUp(touch)) glue_->run(backOut(rotateBy(0.3s, -120)));
}

void WindowGlazing::touchMoved(const Touch& touch) {
    if (glue_.follow(touch) && glue_.tip()->box().meets(kGlueArea)) glue();
}

void WindowGlazing::touchEnded(const Touch& /*touch*/) {
    if (glue_.release()) glue_->run(together(glue_.flyHome(), rotateTo(0.5s, 0)), pulse(1.1));
}

void WindowGlazing::fitPiece(Sprite* slot) {
    glassPieces_.screwIn(slot, [this, slot] {
        // Counted from the callback, so a piece does not count until it has been screwed in.
        if (glassPieces_.countPiece(beside(*slot, {}, *frame_.level()))) glue_->run(slideIn(kGlueHome, 1.1));
    });
}

void WindowGlazing::glue() {
    // Each move of the finger over the glass comes here, so the sound is limited to one start in 2
    // s.
    frame_.playAtMostEvery(2s, "GlueSound.mp3");
    const bool glued = rubAway(crack_, 2);
    // The cracked pieces take the opacity of the crack, so all fade together as it is rubbed.
    for (Sprite* slot : glassSlots_) slot->setOpacity(crack_->opacity());
    if (glued) endGlazing();
}

void WindowGlazing::endGlazing() {
    audio().stopAllEffects();
    room_.glassCrack->setOpacity(0);
    frame_.celebrate(*crack_, kSparkleFromCrack);
    // Let go before the flight starts, or the end of this touch would send the glue home a second
    // time.
    glue_.putDown();
    const auto reward = [this] { frame_.celebrate(*room_.glassCrack, {83, -4}); };
    // `finish` waits for both moves, so the popup does not close before the glue has left.
    glue_->run(together(glue_.flyHome(), rotateTo(0.5s, 0)), backIn(moveTo(0.5s, glue_->position() - kOffRight)),
               call([this, reward] { finish(reward); }));
}

}  // namespace farm::level02
