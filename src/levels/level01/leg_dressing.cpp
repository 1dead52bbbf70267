/*
 * Runs the popup in which the child treats the dog's leg, and the tool that opens it. The tube
 * comes first: each Ready spot it reaches is creamed by an animation, and after the last one the
 * tube leaves and the plasters come in. Each plaster covers the current outline, and the last puts
 * a plaster on the dog in the yard and closes the popup. stepCounter_ and plasterStage_ carry the
 * progress, and they only go up.
 */
#include "levels/level01/leg_dressing.h"

namespace farm::level01 {
namespace {

constexpr std::array<Point, 2> kSpots{{{535, 414}, {603, 326}}};
constexpr std::array<Point, 5> kOutlines{{{562, 414}, {565, 380}, {571, 335}, {576, 287}, {577, 235}}};
constexpr Point kRingBelowSpot{0, -50};
constexpr Point kTubeHome{291, 156};
constexpr Point kCapHome{290, 215};
constexpr Point kPackHome{338, 134};
constexpr Point kPlasterHome{328, 132};
// From the dog's position, in the yard's units.
constexpr Point kArrowOverLeg{68, 122};
constexpr Point kPlasterOnLeg{68, 64};
constexpr const char* kClosedTube = "DogLeg_Pop_ThumbTube.png";
constexpr const char* kPlasterTool = "V1_PnlTool_PlasterThumb.png";

Action beckon() { return pulse(1.1); }

}  // namespace

LegDressing::LegDressing(LevelFrame& frame, Dog& dog, HintRings& hintRings, std::function<void()> gone)
    : TaskPopup(frame), dog_(dog), hintRings_(hintRings), gone_(std::move(gone)) {
    add("DogGerm_Popup.png", {570, 286});
    add("DogLeg_Popup.png", kMiddle);
    add("DogLeg_Injury.png", kMiddle);
    // The cream is anchored at its top edge and starts with no height, so scaling it to 1 later
    // makes it run downwards.
    for (const Point at : kSpots)
        spots_.push_back(add("DogLeg_TubLiq.png", at, {.anchor = {{0.5, 1}}, .scale = {1, 0}}));
    // The outlines are stored in the order in which they are covered, and picture numbers start at
    // 1, so outlines_[0] shows picture 1.
    for (int number = 1; const Point at : kOutlines)
        outlines_.push_back(add(numbered("DogLeg_UsePlaster_%d.png", number++), at, {.hidden = true}));
    addBox();
    tube_ = {frame, add(kClosedTube, kTubeHome - kOffRight, {.opacity = Inert}), 100};
    squirt_ = tube_->add<Sprite>("DogLeg_UseTubeCream.png", {53, 165}, {.anchor = {{0.5, 0.1}}, .hidden = true});
    cap_ = add("DogLeg_TubCap.png", kCapHome, {.hidden = true});
    pack_ = add("DogLeg_Pop_ThumbPlaster.png", kPackHome - kOffRight);
    plaster_ = {frame, add("DogLeg_MovePlaster.png", kPlasterHome - kOffRight, {.opacity = Inert}), 100};
}

void LegDressing::DogLegPopupOpen() {
    for (Sprite* each : outlines_) each->run(blinkGrey(150, 200));
    squirt_->run(pulse(1.05, 1, 0.2s));
    // The tube turns Ready only at the end of its move, so it can't be picked up on the way in.
    open([this] { tube_->run(moveTo(0.5s, kTubeHome), fadeTo(0s, Ready), beckon()); });
}

void LegDressing::touchBegan(const Touch& touch) {
    if (tube_.pickUp(touch)) openTube();
    // Only the outline that is next in turn is shown, and only while the plaster is carried.
    if (plaster_.pickUp(touch)) outline()->show();
}

void LegDressing::touchMoved(const Touch& touch) {
    if (plaster_.follow(touch) && plaster_.tip()->meets(outline())) stickPlaster();
    if (!tube_.follow(touch)) return;
    // The rings are on the level layer, and boxes are compared as they are.
    frame_.hitPoint()->setPosition(frame_.level()->toLocal(touch));
    // Rings count from 1 and spots from 0, so ring 1 belongs to spots_[0]. The ring test stands
    // before isReady() so that ring++ also runs for a spot already creamed; swapped, the second
    // spot would be compared with the first ring.
    for (int ring = 1; Sprite * spot : spots_)
        if (frame_.hitPoint()->meets(hintRings_[ring++]) && isReady(spot)) return cream(spot);
}

void LegDressing::touchEnded(const Touch& /*touch*/) {
    if (tube_.release()) {
        hintRings_.hideAll();
        closeTube(0.5s);
        tube_->run(tube_.flyHome(), beckon());
    }
    if (plaster_.release()) {
        outline()->hide();
        plaster_->run(plaster_.flyHome(), beckon());
    }
}

void LegDressing::openTube() {
    tube_->setPicture("DogLeg_TubAnim_1.png");
    cap_->show();
    // The cap may still be on its way back from closeTube(), whose last actions put the closed
    // picture on the tube and hide the cap. Stopping it keeps them from undoing the opening.
    cap_->stopActions();
    cap_->run(together(rotateBy(0.5s, -360), jumpTo(0.5s, {219, 84}, 50)));
    // The rings are on the level layer, a little below each spot that is still to be creamed.
    for (int ring = 1; const Sprite* spot : spots_) {
        if (isReady(spot)) hintRings_.showAt(ring, beside(*spot, kRingBelowSpot, *frame_.level()));
        ++ring;
    }
}

void LegDressing::closeTube(Time duration) {
    cap_->stopActions();
    cap_->run(together(moveTo(duration, kCapHome), rotateTo(duration, 0)),
              call([this] { tube_->setPicture(kClosedTube); }), hide());
}

// Creams one spot without the child's help, in about 4s: 0.5s to the spot, 0.5s to tip the tube,
// 2s of squeezing, 0.5s to straighten and 0.5s home. Only then does countSpot() decide what comes
// next.
void LegDressing::cream(Sprite* spot) {
    tube_.putDown();
    hintRings_.hideAll();
    // Inert marks the spot as creamed: openTube() shows no more ring for it, and touchMoved()
    // passes it by.
    spot->setOpacity(Inert);
    const auto squeeze = [this, spot] {
        audio().loopEffect("cream.mp3");
        squirt_->show();
        spot->run(scaleTo(2s, 1));
    };
    const auto stopSqueezing = [this, spot] {
        squirt_->hide();
        audio().stopAllEffects();
        frame_.sparkle(*spot);
    };
    // For the spot at {535, 414} the tube goes to {630, 414} and sinks to {630, 314}. The sinking
    // takes 2s, as long as the cream takes to grow, so the two times belong together.
    tube_->run(moveTo(0.5s, spot->position() + Point{95, 0}), sound("Panel Entry.mp3"), backOut(rotateBy(0.5s, -90)),
               call(squeeze), moveBy(2s, {0, -100}), call(stopSqueezing), backOut(rotateTo(0.5s, 0)),
               backIn(moveTo(0.5s, kTubeHome)), call([this] { countSpot(); }));
}

void LegDressing::countSpot() {
    // The cap is back after 0.3s, inside the hold of 0.5s, so the tube is closed again before the
    // child can go on.
    closeTube(0.3s);
    frame_.hold(0.5s);
    // With two spots, the first gives 1 < 2 and the tube is offered again; the second gives 2 and
    // the tube leaves for good.
    if (++stepCounter_ < std::ssize(spots_)) {
        tube_->setOpacity(Ready);
        return tube_->run(beckon());
    }
    frame_.praise();
    audio().playEffect("Panel Exit.mp3");
    tube_->run(slideOutLeft(), call([this] { bringInPlasters(); }));
}

void LegDressing::bringInPlasters() {
    pack_->run(moveTo(0.5s, kPackHome));
    plaster_->run(moveTo(0.5s, kPlasterHome), fadeTo(0s, Ready), beckon());
}

void LegDressing::stickPlaster() {
    plaster_.letGo();
    // The plaster in hand jumps home at once to serve as the next one; what stays on the leg is
    // the outline, drawn in full.
    plaster_->setPosition(kPlasterHome);
    Sprite* stuck = outline();
    // The outline has been blinking grey since the popup opened, so the blinking is stopped and
    // the tint set anew before it grows into place.
    stuck->stopActions();
    stuck->setTint({254, 254, 254});
    stuck->setOpacity(Inert);
    stuck->setScale(0);
    stuck->run(backOut(scaleTo(0.5s, 1)));
    frame_.sparkle(*stuck);
    // outline() reads plasterStage_ - 1, so the sprite is fetched above, before the stage goes up.
    // The fourth plaster gives 5 <= 5 and the child goes on; the fifth gives 6, and from then on
    // outline() must not be called, as index 5 is past the end.
    if (++plasterStage_ <= std::ssize(outlines_)) return;

    dog_.wearPlaster();
    plaster_->setOpacity(Inert);
    frame_.praise();
    audio().playEffect("Panel Exit.mp3");
    pack_->run(slideOutLeft());
    plaster_->run(slideOutLeft(), call([this] { close(gone_); }));
}

Plaster::Plaster(ToolPanel& panel, Dog& dog, HintRings& hintRings)
    : PopupTool(panel, {.icon = kPlasterTool, .inHand = kPlasterTool, .home = {115, 258}, .lowestY = 47},
                beside(*dog.body(), kArrowOverLeg, *panel.frame().level())),
      dog_(dog),
      popup_(panel.frame(), dog, hintRings, [this] {
          frame_.sparkle(*dog_.body(), kDogSparkle);
          panel_.nextTool();
      }) {}

void Plaster::arrived() {
    // The point on the leg is converted into the space of the tool's parent, because that is where
    // the tool is placed.
    shrinkAwayAt(beside(*dog_.body(), kPlasterOnLeg, *inHand_->parent()), [this] { popup_.DogLegPopupOpen(); });
}

}  // namespace farm::level01
