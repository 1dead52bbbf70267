/*
 * Turns five taps on a sheet of paper into a coloured boat on the pond. Opening the popup readies
 * the sheet and starts the hint; each tap goes to fold(), which advances folds_ and either shows
 * the next hint or, after the last, brings in the colour strip. A chosen colour dresses both the
 * boat in the popup and the hidden one on the pond and shows the done button, whose touch closes
 * the popup and launches the boat.
 */
#include "levels/level08/boat_folding.h"

#include "levels/kit/hints.h"

namespace farm::level08 {
namespace {

struct Fold {
    Point handFrom, handTo;
    Point sparkle;  // from the middle of the sheet
};
constexpr std::array<Fold, 5> kFolds{{{{773, 397}, {634, 287}, {112.06, 82.86}},
                                      {{375, 408}, {519, 319}, {-112.85, 93.06}},
                                      {{789, 275}, {687, 247}, {101.86, 0.24}},
                                      {{382, 273}, {535, 260}, {-118.97, -14.04}},
                                      {{576, 122}, {573, 248}, {-0.14, 5.85}}}};
constexpr Point kPaintedSparkle{0.25, -39.01};  // from the middle of the boat

Action rideWave(float degrees) { return together(jumpBy(5s, {}, 5), rotateBy(5s, degrees)); }

}  // namespace

BoatFolding::BoatFolding(ToolPanel& panel, Pond& pond, RewardPopup& rewards)
    : TaskPopup(panel.frame()),
      panel_(panel),
      floatingBoat_(pond.depths().boats->add<Sprite>("V8_ColorPaperBoat_0.png", {700, 50}, {.hidden = true})) {
    floatingBoat_->run(forever(sway({900, 0}, 35s)));
    // The turns of 5, -5, -5 and 5 degrees take the boat to 5, 0, -5 and back to 0, so the tilt
    // does not build up from loop to loop.
    floatingBoat_->run(forever(rideWave(5), rideWave(-5), rideWave(-5), rideWave(5)));

    add("Popup_BoxBackPart.png", {568, 300});
    sheet_ = add("V8_Boat_Fold_1.png", {568, 300}, {.opacity = Inert});
    colouredBoat_ = add("V8_ColorPaperBoat_0.png", {562, 352}, {.opacity = 0});
    colours_.emplace(frame_, layer_, ThumbnailStrip::kBrushes, rewards, 1);
    colours_->panel()->setOpacity(0);
    colours_->setOpacity(0);
    addBox();
    doneButton_ = addCornerButton("Popup_DoneBtn.png");
    hintHand_ = add("Common_hand.png", kFolds[0].handFrom);
    // The sheet starts on picture 1, so the loop loads 2 to 6, and entry n - 1 is the sheet after
    // n folds.
    for (int fold = 1; fold <= std::ssize(kFolds); ++fold)
        foldedSheets_.push_back(textures().load(numbered("V8_Boat_Fold_%d.png", fold + 1)));
}

void BoatFolding::DrawPopupOpn() {
    open([this] {
        sheet_->setOpacity(Ready);
        showNextFold();
    });
}

void BoatFolding::showNextFold() { demonstrate(hintHand_, kFolds[folds_].handFrom, kFolds[folds_].handTo, 1s); }

void BoatFolding::touchBegan(const Touch& touch) {
    if (takes(sheet_, touch)) fold();
    if (!takes(doneButton_, touch)) return;
    tapSound();
    closeBy(doneButton_, [this] { launch(); });
}

void BoatFolding::fold() {
    tapSound();
    frame_.hold(0.5s);
    frame_.sparkle(beside(*sheet_, kFolds[folds_].sparkle, *frame_.game()));
    // Raised between two uses: the sparkle above belongs to the fold just tapped, the picture and
    // hint below to what follows. The first tap makes it 1, which shows picture 2 and then hints
    // at kFolds[1].
    ++folds_;
    sheet_->setTexture(foldedSheets_.at(folds_ - 1));
    // After the fifth tap folds_ is 5, past the end of kFolds, so no further hint may be asked
    // for.
    if (folds_ < std::ssize(kFolds)) return showNextFold();

    stopAndHide(hintHand_);
    sheet_->setOpacity(Inert);
    colours_->panel()->run(fadeTo(0.5s, 255), call([this] { offerColours(); }));
}

void BoatFolding::offerColours() {
    colouredBoat_->run(fadeTo(0.5s, 255));
    sheet_->run(fadeTo(0.5s, 0));
    colours_->setOpacity(Inert);
    colours_->applyLocks();
    colours_->present();
}

void BoatFolding::touchEnded(const Touch& touch) {
    const auto colour = colours_->chooseAndMark(touch);
    if (!colour) return;
    for (Sprite* boat : {colouredBoat_, floatingBoat_}) boat->setPicture(numbered("V8_ColorPaperBoat_%d.png", *colour));
    frame_.sparkle(beside(*colouredBoat_, kPaintedSparkle, *frame_.game()));
    doneButton_->show();
}

void BoatFolding::launch() {
    floatingBoat_->show();
    frame_.celebrate(floatingBoat_->position());
    panel_.leaveAndEndLevel();
}

void Paper::pickUp(Point /*finger*/) {
    letGo();
    spend();
    folding_.DrawPopupOpn();
}

}  // namespace farm::level08
