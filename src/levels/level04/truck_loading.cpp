/*
 * Loads two logs and four stones with a crane that is dragged twice for each load. The first drag
 * ends in lift() and the second in dropOnTruck(); carried_, null or the load in the grab, decides
 * which of them touchMoved() looks for. Both stop the steering themselves, so a new touch is
 * needed to go on. The last load sends the truck away and calls the next tool.
 */
#include "levels/level04/truck_loading.h"

#include "levels/kit/arrow_tool.h"
#include "levels/kit/hints.h"

namespace farm::level04 {
namespace {

constexpr const char* kOpenGrab = "V4_UseTool_Crane_1.png";
constexpr Tool::Look kCrane{.icon = "V4_PnlTool_Crane.png",
                            .inHand = kOpenGrab,
                            .home = {118, 155},
                            .lowestY = 200,
                            .hitOffset = {0, -50},
                            .handOffset = {0, 300}};
constexpr Point kRest{577, 835};
constexpr Point kOverTruck{997, 658};

constexpr std::array<Point, 2> kLogsInGrab{{{132, 61}, {178, 67}}};
constexpr std::array<Point, 4> kStonesInGrab{{{159, 65}, {152, 109}, {154, 57}, {158, 49}}};

}  // namespace

TruckLoading::TruckLoading(ToolPanel& panel, Sprite* arrow, const Garden& garden)
    : Tool(panel, kCrane), garden_(garden), truckArrow_(arrow) {
    for (int log = 0; log < 2; ++log) addLoad(garden.logs[log], kLogsInGrab[log], {0, -80});
    for (int stone = 0; stone < 4; ++stone) addLoad(garden.stones[stone], kStonesInGrab[stone], {10, -95});
}

void TruckLoading::addLoad(Sprite* onGround, Point inGrab, Point fall) {
    // Each load exists twice: the sprite on the ground, and a hidden copy inside the grab that
    // moves with the crane.
    loads_.push_back({.onGround = onGround,
                      .arrow = addArrow(frame_.game(), {}, 0.7F, 0.6F, 20),
                      .inGrab = inHand_->add<Sprite>(onGround->picture(), inGrab, {.z = -1, .hidden = true}),
                      .fall = fall});
}

void TruckLoading::becomeCurrent() {
    for (Sprite* part : garden_.truck) part->run(moveTo(1.5s, Garden::kTruckStop));
}

void TruckLoading::pickUp(Point /*finger*/) {
    letGo();
    spend();
    inHand_->show();
    inHand_->setPosition(kRest + kOffRight);
    inHand_->run(comeToRest());
}

// The crane turns Ready only on arrival, after stopSteering() has made it Inert.
Action TruckLoading::comeToRest() { return sequence(moveTo(0.5s, kRest), fadeTo(0s, Ready), pulse(0.9)); }

void TruckLoading::touchBegan(const Touch& touch) {
    // While one touch is steering, another cannot take the crane.
    if (steering_ || !takes(inHand_, touch)) return;
    tapSound();
    steering_ = true;
    settle(inHand_);
    if (carried_) return showArrowAt(truckArrow_, {1001, 274});
    // Only loads that can be lifted now get an arrow: the logs at first, the stones later.
    for (const Load& load : loads_)
        if (load.onGround->opacity() == Ready) showArrowAt(load.arrow, load.onGround->position() + Point{0, 50});
}

void TruckLoading::touchMoved(const Touch& touch) {
    if (!steering_) return;
    drag(frame_.game()->toLocal(touch));
    const Sprite* grab = frame_.hitPoint();
    if (carried_) {
        if (grab->meets(truckArrow_)) dropOnTruck();
        return;
    }
    for (const Load& load : loads_)
        if (load.onGround->opacity() == Ready && grab->meets(load.onGround)) return lift(load);
}

void TruckLoading::touchEnded(const Touch& /*touch*/) {
    // After a lift or a drop the steering is already off, so lifting the finger does not disturb
    // the animation that is running.
    if (!steering_) return;
    stopSteering();
    frame_.hold(0.6s);
    inHand_->run(comeToRest());
}

void TruckLoading::stopSteering() {
    steering_ = false;
    inHand_->setOpacity(Inert);
    truckArrow_->hide();
    for (const Load& load : loads_) load.arrow->hide();
}

void TruckLoading::lift(const Load& load) {
    stopSteering();
    // This points into loads_, which is filled in the constructor and must not grow afterwards, or
    // the pointer would dangle.
    carried_ = &load;
    audio().playEffect("Pick.mp3");
    load.onGround->setOpacity(Inert);
    load.onGround->hide();
    load.inGrab->show();
    inHand_->setTexture(closedGrab_);
    inHand_->setPosition(load.onGround->position() + Point{0, 350});
    inHand_->run(delay(0.5s), comeToRest());
}

void TruckLoading::dropOnTruck() {
    stopSteering();
    inHand_->setPosition(kOverTruck);
    inHand_->setPicture(kOpenGrab);
    // The copy is a child of the crane, which therefore stays still for the same 0.5 s while the
    // load falls.
    carried_->inGrab->run(together(scaleTo(0.5s, 0.5), moveBy(0.5s, carried_->fall)), hide());
    carried_ = nullptr;
    audio().playEffect("StoneInMachineSFX.mp3");
    // Only the second load meets this test, and since the stones are Inert until then, both logs
    // are on the truck.
    if (++onTruck_ == garden_.logs.size())
        for (Sprite* stone : garden_.stones) stone->setOpacity(Ready);

    const auto reward = [this] { frame_.celebrate({1019, 256}); };
    // Loads 1 to 5 bring the crane back to rest. At 6 it leaves to the right, and the truck
    // follows.
    if (onTruck_ < loads_.size()) return inHand_->run(delay(0.5s), call(reward), comeToRest());
    inHand_->run(delay(0.5s), call(reward), moveTo(0.5s, kRest), moveTo(0.5s, kOverTruck + kOffRight), hide(),
                 call([this] { sendTruckOff(); }));
}

void TruckLoading::sendTruckOff() {
    audio().playEffect("Panel Exit.mp3");
    for (Sprite* part : garden_.truck) part->run(moveBy(2s, kOffRight), hide());
    panel_.nextTool();
}

}  // namespace farm::level04
