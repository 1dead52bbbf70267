/*
 * Leads the child through the popup: the faces pop up, one is chosen and confirmed, the knife
 * slides in, and rubbing it over the melon uncovers the face. Opacity serves as the switch between
 * these stages, as the faces, the knife and the button are set to Ready or Inert when their turn
 * comes or ends. The chosen picture goes to the melon in the field at once but stays hidden there
 * until the popup has closed; done_ runs last.
 */
#include "levels/level07/melon_carving.h"

#include <algorithm>

#include "levels/kit/hints.h"
#include "levels/kit/scatter.h"

namespace farm::level07 {
namespace {

constexpr std::string_view kFacePictures = "V7_Pop1_UseFaceShap_%d.png";
constexpr Point kFacePlace{560, 316};
constexpr Point kMelonPlace{555, 332};
constexpr Point kOverMelon{558, 366};
constexpr Point kKnifeHome{330, 183};
constexpr std::array<Point, 5> kThumbnails{{{304, 142}, {434, 142}, {564, 142}, {694, 142}, {824, 142}}};

}  // namespace

MelonCarving::MelonCarving(LevelFrame& frame, Sprite* carvedFace, std::function<void()> done)
    : TaskPopup(frame), carvedFace_(carvedFace), done_(std::move(done)) {
    add("Popup_BoxBackPart.png", {568, 300});
    // Starts transparent and 100 to the left of its place; offerFaces() slides it in.
    melon_ = add("V7_Pop1_WaterMelon.png", kMelonPlace - Point{100, 0}, {.opacity = 0});
    carving_ = layer_->add(std::make_shared<ProgressBar>(numbered(kFacePictures, 1), ProgressBar::Fill::Rightward),
                           kFacePlace);
    juice_ = addStoppedParticles(layer_, "WaterMelonParticle.plist", kFacePlace);
    add("Popup_BottomPanel.png", {580, 97});
    faces_ = scatter(layer_, "V7_Pop1_Face_%d.png", kThumbnails, {.scale = 0, .opacity = Inert});
    addBox();
    Sprite* knife = add("V7WaterM_UseTool_Knife.png", kKnifeHome - kOffRight, {.rotation = -45, .opacity = Inert});
    knife_ = {frame, knife, 130, {-30, 50}};
    knife_->run(pulse(0.9));
    doneButton_ = add("Popup_DoneBtn.png", {850, 255}, {.hidden = true});
    doneButton_->run(pulse(0.7, 0.8));
    arrow_ = addArrow(layer_, kOverMelon);
}

void MelonCarving::WaterMelonPopupOpn() {
    open([this] { offerFaces(); });
}

void MelonCarving::offerFaces() {
    audio().playEffect("Panel Entry.mp3");
    melon_->run(together(fadeTo(1s, 255), backOut(moveTo(0.5s, kMelonPlace))));
    // The faces come one after another: the first waits 0.2 s, the fifth 1 s.
    for (int number = 1; Sprite * face : faces_)
        face->run(delay(0.2s * number++), sound("Tool Entry & Exit 1.mp3"), squash(), fadeTo(0.2s, Ready));
}

void MelonCarving::touchBegan(const Touch& touch) {
    if (takes(doneButton_, touch)) confirmFace();
    if (knife_.pickUp(touch)) showArrowAt(arrow_, kOverMelon);
    const auto tapped = std::ranges::find_if(faces_, [&](const Sprite* face) { return takes(face, touch); });
    // The pictures are numbered from 1 and the list from 0, so a tap on the third thumbnail gives
    // index 2 and face 3.
    if (tapped != faces_.end()) chooseFace(static_cast<int>(tapped - faces_.begin()) + 1);
}

void MelonCarving::chooseFace(int number) {
    tapSound();
    doneButton_->show();
    faces_[number - 1]->run(press(0.3s));
    frame_.hold(0.6s);
    // The choice can be changed until it is confirmed, and each new one replaces both pictures, so
    // the carving and the field show the same face.
    carving_->setPicture(numbered(kFacePictures, number));
    carvedFace_->setPicture(carving_->picture());
    frame_.sparkle(kFacePlace);
}

void MelonCarving::confirmFace() {
    tapSound();
    // Inert from the first tap, though the button takes another half second to go.
    doneButton_->setOpacity(Inert);
    doneButton_->run(delay(0.5s), hide());
    for (Sprite* face : faces_) {
        face->stopActions();  // One that is still popping up would become ready again.
        face->setOpacity(Inert);
        face->run(backIn(scaleTo(0.5s, 0)));
    }
    frame_.praise();
    // Ready comes last in the sequence, after the knife has arrived.
    knife_->run(delay(0.5s), backOut(moveTo(0.5s, kKnifeHome)), fadeTo(0s, Ready));
}

void MelonCarving::touchMoved(const Touch& touch) {
    // follow() is asked first, so the knife goes with the finger off the melon too, but carving
    // needs the tip on the melon.
    if (!knife_.follow(touch) || !knife_.tip()->meets(melon_)) return;

    if (frame_.playAtMostEvery(1.2s, "Knief.mp3")) juice_->restart();
    arrow_->hide();
    // Half a percent for each move on the melon: from 0 it takes 190 moves to reach 95, and
    // endCarving() fills in the rest.
    carving_->setPercent(carving_->percent() + 0.5F);
    if (carving_->percent() >= 95) endCarving();
}

void MelonCarving::touchEnded(const Touch& /*touch*/) {
    // Letting go early loses nothing, as the percentage stays where it was.
    if (!knife_.release(nullptr)) return;
    arrow_->hide();
    knife_->run(moveTo(0.5s, kKnifeHome), pulse(0.9));
}

void MelonCarving::endCarving() {
    carving_->setPercent(100);
    knife_.putDown();
    const auto reward = [this] { frame_.celebrate(kMelonPlace); };
    // The way out is worked out as the sequence is built, from where the knife is at that moment
    // and not from kKnifeHome. The popup closes only after the knife has left.
    knife_->run(moveTo(0.5s, kKnifeHome), call(reward), backIn(moveTo(0.5s, knife_->position() - kOffRight)),
                call([this] { close([this] { showFaceInField(); }); }));
}

void MelonCarving::showFaceInField() {
    carvedFace_->show();
    frame_.celebrate({423, 355});
    done_();
}

}  // namespace farm::level07
