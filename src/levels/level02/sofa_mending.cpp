/*
 * Leads the child through three stages, each starting the next: fitting the leg offers the nail
 * bowl, the bowl's callback brings the hammer, and the last nail closes the popup. Leg and hammer
 * are both offered each touch, and whichever is not held ignores it. The spots are shared by the
 * bowl and the hammer, and their opacity tells which nails may still be struck.
 */
#include "levels/level02/sofa_mending.h"

#include <algorithm>

#include "levels/kit/scatter.h"
#include "levels/level02/hammer.h"

namespace farm::level02 {
namespace {

constexpr Point kLegHome{781, 147};
constexpr std::array<Point, 2> kSpots{{{486, 288}, {545, 282}}};
constexpr std::string_view kNail = "V2_SofaPop_UseKil_1.png";
constexpr float kBeat = 1.05F;

}  // namespace

SofaMending::SofaMending(LevelFrame& frame, Room& room, std::function<void()> done)
    : TaskPopup(frame), room_(room), done_(std::move(done)) {
    add("V2_FloorPop_BG.png", {573, 276});
    seat_ = add("V2_SofaPop_SetPayo.png", {517, 188}, {.hidden = true});
    add("V2_SofaPop_Upar.png", {552, 359});
    seatArrow_ = add("common_ArrowIndication.png", {431, 175}, {.scale = 0.6, .rotation = -90, .hidden = true});
    addBox();
    spots_ = scatter(layer_, kNail, kSpots, {.hidden = true});
    leg_ = {frame, add("V2_SofaPop_MovePayo.png", kLegHome + kOffRight, {.opacity = Inert}), 130};
    // Built only now because it needs the spots that scatter has just made.
    bowl_.emplace(frame, NailBowl::Look{kNail, {283, 102}, 100}, spots_, [this] { bringHammer(); });
    include(*bowl_);
    hammer_ = {frame, addHammer(layer_), 100};
}

void SofaMending::SofaPopupOpn() {
    // Out by 30 and back by 30, so the loop does not drift. It starts with the popup, though the
    // arrow is hidden until the leg is lifted.
    seatArrow_->run(forever(backOut(moveBy(0.5s, {30, 0})), moveBy(0.1s, {-30, 0})));
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        leg_->run(slideIn(kLegHome, 0.9));
    });
}

void SofaMending::touchBegan(const Touch& touch) {
    if (leg_.pickUp(touch)) seatArrow_->show();
    hammer_.pickUp(touch);
}

void SofaMending::touchMoved(const Touch& touch) {
    if (leg_.follow(touch) && leg_->meets(seat_)) fitLeg();
    if (hammer_.follow(touch)) strikeNailInReach();
}

void SofaMending::touchEnded(const Touch& /*touch*/) {
    if (leg_.release()) {
        seatArrow_->hide();
        leg_->run(leg_.flyHome(), pulse(1.1));
    }
    if (hammer_.release()) hammer_->run(hammer_.flyHome(), pulse(kBeat));
}

void SofaMending::fitLeg() {
    constexpr Point kPush{0, 50};
    seatArrow_->hide();
    // From here the rest of this touch does nothing to the leg, so it is neither fitted twice nor
    // flown home.
    leg_.letGo();
    leg_->setOpacity(0);
    // Starts 50 below its place and is pushed up into it: from y 138 back to 188.
    seat_->setPosition(seat_->position() - kPush);
    seat_->show();
    seat_->run(moveBy(0.5s, kPush), call([this] {
                   frame_.sparkle(*seat_);
                   frame_.praise();
                   bowl_->offer();
               }));
}

void SofaMending::bringHammer() {
    audio().playEffect("Panel Entry.mp3");
    hammer_->run(pulse(kBeat));
    // Ready comes after the move, so the hammer cannot be caught on its way. The pulse runs beside
    // it as a separate action.
    hammer_->run(backOut(moveTo(0.5s, {850, 124})), fadeTo(0s, Ready));
}

void SofaMending::strikeNailInReach() {
    const auto inReach = [this](const Sprite* spot) { return spot->opacity() == Ready && hammer_->meets(spot); };
    const auto found = std::ranges::find_if(spots_, inReach);
    if (found == spots_.end()) return;

    Sprite* spot = *found;
    // Taken out of the search at once, so the same nail is not struck again.
    spot->setOpacity(Inert);
    hammer_.putDown();
    hammer_->setPosition(spot->position() + Point{200, -10});
    hammer_->run(hammerBlows(spot, series("V2_SofaPop_UseKil_%d.png", 2, 4), "Hummer.mp3", 0.5s));
    // Three pictures at 0.3 s down and 0.5 s up take 2.4 s, just within the hold.
    frame_.hold(2.5s, [this, spot] { endHammering(spot); });
}

void SofaMending::endHammering(const Sprite* spot) {
    frame_.sparkle(*spot);
    // putDown left the hammer Inert, so it becomes Ready again once home. The first nail gives 1 <
    // 2 and returns here; the second goes on to the end.
    if (++nailsHammered_ < spots_.size()) return hammer_->run(hammer_.flyHome(), fadeTo(0s, Ready), pulse(kBeat));

    frame_.praise();
    const auto gone = [this] {
        room_.sofa->setPicture("BedRoom_Sofa_2.png");
        frame_.sparkle(*room_.sofa, {-28, 37});
        done_();
    };
    hammer_->run(slideOutLeft(), call([this, gone] { close(gone); }));
}

}  // namespace farm::level02
