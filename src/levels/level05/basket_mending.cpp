/*
 * Takes the pail through wiping, hammering and painting in one popup. popupToolIndex_ decides,
 * through tool(), which icon can be taken and which sprite follows the finger, while held_ tells
 * whether that sprite is being carried. Each stage starts the next from the end of its last
 * animation, and finished() hands the painting to the scarecrow before the panel moves on.
 */
#include "levels/level05/basket_mending.h"

namespace farm::level05 {
namespace {

constexpr const char* kSwish = "Tool Entry & Exit 1.mp3";

}  // namespace

BasketMending::BasketMending(ToolPanel& panel, RewardPopup& rewards, Scarecrow& scarecrow)
    : PaintingPopup(panel.frame(), "V5ColorPhoto.png"), panel_(panel), scarecrow_(scarecrow) {
    add("V5_Statue_Back.png", kMiddle);
    basket_ = add("V5_Statue_Buket.png", {559, 403});
    addCanvasOn(basket_);
    dents_ = {add("V5_Statue_Bucket_Dent_1.png", {595, 448}), add("V5_Statue_Bucket_Dent_2.png", {583, 378})};
    dirt_ = add("V5_Statue_Bucket_Dirt.png", {559, 403});
    add("V5_Statue_Bucket_Hendle.png", {561, 295});
    addControls(rewards);
    colours().setOpacity(0);
    tissue_.icon = add("V1_PnlTool_TissuePaper.png", Point{555, 146} + kOffRight, {.opacity = Inert});
    hammer_.icon = add("V5_Statue_PnlHummer.png", Point{555, 137} + kOffRight, {.opacity = Inert});
    tissue_.inHand = add("V1_UseTool_TissuePaper.png", kParked);
    hammer_.inHand = add("Horse_StufPop_Hummer.png", kParked, {.anchor = {{1, 0.1}}, .scale = 0.8});
    hammer_.inHand->setFlippedX(true);
}

void BasketMending::DrawPopupOpn() {
    open([this] { tissue_.icon->run(backOut(moveBy(0.5s, -kOffRight)), fadeTo(0s, Ready), pulse(1.1)); });
}

void BasketMending::touchBegan(const Touch& touch) {
    PaintingPopup::touchBegan(touch);
    if (!takes(tool().icon, touch)) return;
    tapSound();
    held_ = true;
    // The tool flies back to this point of the tap, which need not be the middle of the icon.
    takenAt_ = layer_->toLocal(touch);
    tool().icon->hide();
    tool().inHand->setPosition(takenAt_);
}

void BasketMending::touchMoved(const Touch& touch) {
    PaintingPopup::touchMoved(touch);
    if (!held_) return;
    tool().inHand->setPosition(noLowerThan(70, layer_->toLocal(touch)));
    if (popupToolIndex_ == kTissue) return wipe();
    // A dent being hammered is Inert and a mended one is at 0, so neither can be struck again.
    for (Sprite* dent : dents_)
        if (dent->opacity() == Ready && hammer_.inHand->meets(dent)) return hammerOut(dent);
}

void BasketMending::touchEnded(const Touch& touch) {
    PaintingPopup::touchEnded(touch);
    // wipe() and hammerOut() clear held_ themselves, so lifting the finger afterwards does not
    // send the tool back a second time.
    if (!held_) return;
    held_ = false;
    audio().playEffect("Panel Exit.mp3");
    frame_.hold(0.6s);
    sendToolBack();
}

void BasketMending::sendToolBack() {
    tool().inHand->run(moveTo(0.5s, takenAt_), call([this] { tool().icon->show(); }), place(kParked));
}

void BasketMending::wipe() {
    if (!tissue_.inHand->meets(dirt_)) return;
    frame_.playAtMostEvery(0.7s, "towel.mp3");
    if (!rubAway(dirt_, 2)) return;

    held_ = false;
    audio().stopAllEffects();
    scarecrow_.wipePail();
    tissue_.icon->setOpacity(Inert);
    frame_.celebrate(dirt_->position());
    tissue_.inHand->run(backIn(moveTo(0.5s, takenAt_)), call([this] { changeToHammer(); }), hide());
}

void BasketMending::changeToHammer() {
    tissue_.icon->show();
    // Repeating the move that brought the icon in takes it as far out beyond its home. Only then
    // does the hammer become the current tool.
    tissue_.icon->run(sound(kSwish), moveBy(0.5s, -kOffRight), sound(kSwish), call([this] {
                          popupToolIndex_ = kHammer;
                          hammer_.icon->run(moveBy(0.5s, -kOffRight), fadeTo(0s, Ready),
                                            forever(backOut(scaleTo(0.5s, 0.9)), scaleTo(0.5s, 1)));
                      }));
}

// Three blows of 0.3 s + 0.5 s take 2.4 s, so the hold of 2.5 s outlasts them. Each takes 84 off
// the dent's opacity, 252 in all, and endDent() clears the rest.
void BasketMending::hammerOut(Sprite* dent) {
    held_ = false;
    dent->setOpacity(Inert);
    hammer_.inHand->setPosition(dent->position() + Point{170, -10});
    hammer_.inHand->run(
        repeat(3, sequence(backOut(rotateBy(0.3s, -45)), sound("Hummer.mp3"),
                           call([dent] { dent->setOpacity(dent->opacity() - 84); }), backIn(rotateTo(0.5s, 0)))));
    frame_.hold(2.5s, [this, dent] { endDent(dent); });
}

void BasketMending::endDent(Sprite* dent) {
    dent->setOpacity(0);
    frame_.sparkle(dent->position());
    // The first dent counts 1 of 2, so the hammer goes back to be taken again; the second leads on
    // to the colours.
    if (++dentsMended_ < dents_.size()) return sendToolBack();
    frame_.praise();
    hammer_.inHand->run(slideOutLeft(), call([this] { offerColours(); }));
}

void BasketMending::offerColours() {
    colours().setOpacity(Inert);
    colours().applyLocks();
    colours().present();
}

// `picture` may be null: the pail then stays unpainted, but the panel still goes on.
void BasketMending::finished(const std::shared_ptr<Sprite>& picture) {
    frame_.celebrate({993, 398});
    if (picture) scarecrow_.paintPail(picture);
    panel_.nextTool();
}

}  // namespace farm::level05
