#include "levels/level02/sofa_mending.h"

#include <algorithm>

#include "levels/level02/hammer.h"
#include "levels/kit/hints.h"

namespace farm::level02 {
namespace {

constexpr Point kLegHome{781, 147};
constexpr std::array<Point, 2> kSpots{{{486, 288}, {545, 282}}};
constexpr std::array<Point, 2> kNailsInBowl{{{156, 92}, {91, 94}}};
constexpr float kBeat = 1.05F;

}  // namespace

SofaMending::SofaMending(LevelFrame& frame, Room& room, std::function<void()> done)
    : TaskPopup(frame), room_(room), done_(std::move(done)) {
    add("V2_FloorPop_BG.png", {573, 276});
    seat_ = add("V2_SofaPop_SetPayo.png", {517, 188}, {.hidden = true});
    add("V2_SofaPop_Upar.png", {552, 359});
    seatArrow_ = add("common_ArrowIndication.png", {431, 175}, {.scale = 0.6, .rotation = -90, .hidden = true});
    addBox();
    for (int nail = 0; nail < kNails; ++nail) {
        spots_[nail] = add("V2_SofaPop_UseKil_1.png", kSpots[nail], {.hidden = true});
        spots_[nail]->run(blinkGrey(150, 200));
    }
    leg_ = {frame, add("V2_SofaPop_MovePayo.png", kLegHome + kOffRight, {.opacity = Inert}), 130};
    addBowl();
    nail_ = {frame, bowl_, add("V2_SofaPop_UseKil_1.png", kParked), 100};
    hammer_ = {frame, addHammer(layer_), 100};
}

void SofaMending::addBowl() {
    bowl_ = add("Horse_StufPop_KilBowl_1.png", Point{283, 102} - kOffRight, {.opacity = Inert});
    for (int nail = 0; nail < kNails; ++nail)
        bowlNails_[nail] = bowl_->add<Sprite>("Horse_StufPop_PnlKil.png", kNailsInBowl[nail],
                                              {.rotation = static_cast<float>(randomInt(0, 45))});
    bowl_->add<Sprite>("Horse_StufPop_KilBowl_2.png", bowl_->middle());
}

void SofaMending::SofaPopupOpn() {
    seatArrow_->run(forever(backOut(moveBy(0.5s, {30, 0})), moveBy(0.1s, {-30, 0})));
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        leg_->run(slideIn(kLegHome, 0.9));
    });
}

void SofaMending::touchBegan(const Touch& touch) {
    if (leg_.pickUp(touch)) seatArrow_->show();
    if (nail_.pickUp(touch)) {
        bowlNails_[nailIndex_]->hide();
        spots_[nailIndex_]->show();
    }
    hammer_.pickUp(touch);
}

void SofaMending::touchMoved(const Touch& touch) {
    if (leg_.follow(touch) && leg_->meets(seat_)) fitLeg();
    if (nail_.follow(touch) && nail_->meets(spots_[nailIndex_])) setNail();
    if (hammer_.follow(touch)) strikeNailInReach();
}

void SofaMending::touchEnded(const Touch& /*touch*/) {
    if (leg_.release()) {
        seatArrow_->hide();
        leg_->run(leg_.flyHome(), pulse(1.1));
    }
    if (nail_.release()) returnNail();
    if (hammer_.release()) hammer_->run(hammer_.flyHome(), pulse(kBeat));
}

void SofaMending::fitLeg() {
    constexpr Point kPush{0, 50};
    seatArrow_->hide();
    leg_.letGo();
    leg_->setOpacity(0);
    seat_->setPosition(seat_->position() - kPush);
    seat_->show();
    seat_->run(moveBy(0.5s, kPush), call([this] {
                   sparkleOn(seat_);
                   frame_.praise();
                   bowl_->run(slideIn({218, 117}, kBeat));
               }));
}

void SofaMending::setNail() {
    nail_.letGo();
    nail_->setPosition(kParked);
    Sprite* spot = spots_[nailIndex_];
    settle(spot);
    spot->setTint({});
    spot->run(squash());
    sparkleOn(spot);
    if (++nailIndex_ < kNails) return bowl_->run(pulse(kBeat));

    frame_.praise();
    bowl_->setOpacity(Inert);
    bowl_->run(slideOutLeft(), call([this] { bringHammer(); }));
}

void SofaMending::returnNail() {
    spots_[nailIndex_]->hide();
    nail_->run(nail_.flyHome(), call([this] {
                   bowlNails_[nailIndex_]->show();
                   bowl_->run(pulse(kBeat));
               }),
               place(kParked));
}

void SofaMending::bringHammer() {
    audio().playEffect("Panel Entry.mp3");
    hammer_->run(pulse(kBeat));
    hammer_->run(backOut(moveTo(0.5s, {850, 124})), fadeTo(0s, Ready));
}

void SofaMending::strikeNailInReach() {
    const auto inReach = [this](const Sprite* spot) { return spot->opacity() == Ready && hammer_->meets(spot); };
    const auto found = std::ranges::find_if(spots_, inReach);
    if (found == spots_.end()) return;

    Sprite* spot = *found;
    spot->setOpacity(Inert);
    hammer_.putDown();
    hammer_->setPosition(spot->position() + Point{200, -10});
    hammer_->run(hammerBlows(spot, series("V2_SofaPop_UseKil_%d.png", 2, 4), "Hummer.mp3", 0.5s));
    frame_.hold(2.5s, [this, spot] { endHammering(spot); });
}

void SofaMending::endHammering(const Sprite* spot) {
    sparkleOn(spot);
    if (++nailsHammered_ < kNails) return hammer_->run(hammer_.flyHome(), fadeTo(0s, Ready), pulse(kBeat));

    frame_.praise();
    const auto gone = [this] {
        room_.sofa->setPicture("BedRoom_Sofa_2.png");
        frame_.sparkle({933, 237});
        done_();
    };
    hammer_->run(slideOutLeft(), call([this, gone] { close(gone); }));
}

void SofaMending::sparkleOn(const Sprite* part) { frame_.sparkle(part->position() + Point{GameLayerPositionX, 0}); }

}  // namespace farm::level02
