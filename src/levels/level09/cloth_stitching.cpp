/*
 * Joins a panel tool with the popup it opens. Needle is carried to the tear, shrinks away there
 * and opens ClothStitching, where the finger leads a second needle over the markers. `stitch_`
 * drives the popup: it picks the marker to show and the cloth picture. After the last stitch the
 * tear is hidden, the popup slides away and `done` is called.
 */
#include "levels/level09/cloth_stitching.h"

#include "levels/kit/scatter.h"

namespace farm::level09 {
namespace {

constexpr const char* kNeedle = "V9_UseTool_Niddle.png";
constexpr std::string_view kCloths = "V9_Popup_Cloth_%d.png";
constexpr Point kNeedleHome{309, 186};
constexpr int kStitches = 5;
constexpr std::array<Point, kStitches> kMarkers{{{555, 454}, {567, 375}, {573, 309}, {574, 236}, {567, 142}}};

}  // namespace

ClothStitching::ClothStitching(LevelFrame& frame, Sprite* crack, std::function<void()> done)
    : TaskPopup(frame), crack_(crack), done_(std::move(done)) {
    add("Popup_BoxBackPart.png", {568, 300});
    cloth_ = add(numbered(kCloths, 1), {568, 300});
    markers_ = scatter(layer_, "V9_Popup_Cloth_Stickes.png", kMarkers, {.hidden = true});
    for (Sprite* each : markers_) each->run(blinkGrey(100, 200));
    addBox();
    // It waits off to the left of its home, and becomes Ready only after sliding in when the popup
    // opens.
    needle_ = {frame, add(kNeedle, kNeedleHome - kOffRight, {.opacity = Inert}), 50, {130, 30}};
}

void ClothStitching::ClothPopupOpn() {
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        needle_->run(moveTo(0.5s, kNeedleHome), fadeTo(0s, Ready), pulse(0.9));
    });
}

void ClothStitching::touchBegan(const Touch& touch) {
    if (!needle_.pickUp(touch)) return;
    // The turn is relative, so it has to start from 0: a needle caught while still turning back
    // would end past 90 degrees.
    needle_->setRotation(0);
    needle_->run(rotateBy(0.3s, 90));
    marker()->show();
}

void ClothStitching::touchMoved(const Touch& touch) {
    if (needle_.follow(touch) && needle_.tip()->meets(marker()) && !needle_.tip()->busy()) sew();
}

void ClothStitching::touchEnded(const Touch& /*touch*/) {
    if (!needle_.release()) return;
    marker()->hide();
    needle_->run(together(moveTo(0.5s, kNeedleHome), rotateTo(0.5s, 0)), pulse(0.9));
}

void ClothStitching::sew() {
    stopAndHide(marker());
    frame_.sparkle(marker()->position());
    // The delay does nothing but keep the tip busy, and touchMoved sews nothing for that half
    // second.
    needle_.tip()->run(delay(0.5s));
    audio().playEffect("SofaSteplar.mp3");
    cloth_->setPicture(numbered(kCloths, ++stitch_));
    // The picture is one ahead of the stitches sewn, so five stitches need six pictures. After the
    // fifth, `stitch_` is 6 and marker() would read past the end of markers_; it must not be
    // called beyond this point.
    if (stitch_ <= kStitches) return marker()->show();

    crack_->hide();
    frame_.praise();
    needle_.putDown();
    needle_->run(slideOutLeft(), hide(), call([this] { leave(); }));
}

void ClothStitching::leave() {
    veil_->run(fadeTo(0.5s, 0));
    slideAway([this] {
        frame_.celebrate(crack_->position());
        done_();
    });
}

Needle::Needle(ToolPanel& panel, ClothStitching& popup)
    : StoredTool(panel, {"V9_PnlTool_Niddle.png", kNeedle, {115, 147}, 145}, "V9_PnlTool_Niddle_2.png", {396, 502}),
      popup_(popup) {}

void Needle::pickUp(Point finger) {
    settle(icon_);
    StoredTool::pickUp(finger);
}

void Needle::arrive() {
    audio().playEffect("Panel Exit.mp3");
    shrinkAwayAt({400, 469}, [this] { popup_.ClothPopupOpn(); });
    spend();  // at once, for this icon is in view
}

}  // namespace farm::level09
