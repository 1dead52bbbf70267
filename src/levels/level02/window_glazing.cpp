#include "levels/level02/window_glazing.h"

#include "levels/kit/hints.h"

namespace farm::level02 {
namespace {

constexpr std::array<Point, 5> kSlots{{{457, 384}, {596, 389}, {474, 289}, {579, 280}, {640, 314}}};
constexpr std::array<Point, 5> kPiecesOnPanel{{{303, 154}, {448, 129}, {579, 125}, {706, 122}, {826, 144}}};
constexpr Point kGlueHome{303, 190};
constexpr Rect kGlueArea{{450, 260}, {200, 180}};

}  // namespace

WindowGlazing::WindowGlazing(Room& room, ToolPanel& tools) : ToolTask(room, tools) {
    add("V2_WindowPop_Glass.png", {576, 369});
    crack_ = add("V2_WindowPop_Crack.png", {553, 327});
    add("Popup_BottomPanel.png", {568, 125});
    for (int piece = 0; piece < kPieces; ++piece)
        glassSlots_[piece] = add(numbered("V2_WindowPop_Use_Crack_%d.png", piece + 1), kSlots[piece], {.hidden = true});
    hint_ = add("V2_WindowPop_Thumb_Crack_1.png", kPiecesOnPanel[0], {.opacity = 230, .hidden = true});
    addBox();
    for (int piece = 0; piece < kPieces; ++piece) {
        const std::string picture = numbered("V2_WindowPop_Thumb_Crack_%d.png", piece + 1);
        glassPieces_[piece] = {frame_, add(picture, kPiecesOnPanel[piece], {.opacity = 0}), 55};
    }
    glue_ = {frame_, add("V2_WindowPop_ToolGlue.png", kGlueHome - kOffRight, {.opacity = Inert}), 70};
}

void WindowGlazing::WindowPopupOpn() {
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        for (const Movable& piece : glassPieces_) piece->run(together(fadeTo(0.5s, Ready), rotateBy(0.5s, 360)));
        hint_->run(delay(0.5s), call([this] { demonstrate(hint_, kPiecesOnPanel[0], kSlots[0], 1s); }));
    });
}

void WindowGlazing::touchBegan(const Touch& touch) {
    for (int piece = 0; piece < kPieces && !glassPieces_[chosenPiece_].held(); ++piece) {
        if (!glassPieces_[piece].pickUp(touch)) continue;
        chosenPiece_ = piece;
        stopAndHide(hint_);
    }
    if (glue_.pickUp(touch)) glue_->run(backOut(rotateBy(0.3s, -120)));
}

void WindowGlazing::touchMoved(const Touch& touch) {
    const Node* hitPoint = frame_.hitPoint();
    if (glassPieces_[chosenPiece_].follow(touch) && hitPoint->meets(glassSlots_[chosenPiece_])) fitPiece();
    if (glue_.follow(touch) && hitPoint->box().meets(kGlueArea)) glue();
}

void WindowGlazing::touchEnded(const Touch& /*touch*/) {
    if (Movable& piece = glassPieces_[chosenPiece_]; piece.release())
        piece->run(together(piece.flyHome(), rotateBy(0.5s, -360)));
    if (glue_.release()) glue_->run(together(glue_.flyHome(), rotateTo(0.5s, 0)), pulse(1.1));
}

void WindowGlazing::fitPiece() {
    glassPieces_[chosenPiece_].letGo();
    glassPieces_[chosenPiece_]->setOpacity(0);
    Sprite* slot = glassSlots_[chosenPiece_];
    slot->setScale(1.1);
    slot->show();
    slot->run(rotateBy(0.5s, 360));
    frame_.hold(0.5s, [this, slot] { countPiece(slot); });
}

void WindowGlazing::countPiece(Sprite* slot) {
    slot->run(scaleTo(0.3s, 1));
    frame_.sparkle(slot->position() + Point{GameLayerPositionX, 0});
    if (++stepCounter_ < kPieces) return;
    frame_.praise();
    glue_->run(slideIn(kGlueHome, 1.1));
}

void WindowGlazing::glue() {
    frame_.playAtMostEvery(2s, "GlueSound.mp3");
    const bool glued = rubAway(crack_, 2);
    for (Sprite* slot : glassSlots_) slot->setOpacity(crack_->opacity());
    if (glued) endGlazing();
}

void WindowGlazing::endGlazing() {
    audio().stopAllEffects();
    room_.glassCrack->setOpacity(0);
    frame_.celebrate(edge(554, 445));
    glue_.putDown();
    const auto reward = [this] { frame_.celebrate(edge(952, 431)); };
    glue_->run(together(glue_.flyHome(), rotateTo(0.5s, 0)), backIn(moveTo(0.5s, glue_->position() - kOffRight)),
               call([this, reward] { finish(reward); }));
}

}  // namespace farm::level02
