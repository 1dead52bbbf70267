/*
 * Runs the popup in which a drawer is opened, wiped, sprayed and shut again. Each step makes the
 * next one possible: the opened drawer brings the towel, the wiped dust brings the spray, and the
 * removed stain makes the front ready for a second tap. That tap shuts the drawer, hides the one
 * in the room and closes the popup. Both tools share the same helpers for picking up, releasing
 * and finishing.
 */
#include "levels/level02/drawer_cleaning.h"

namespace farm::level02 {
namespace {

constexpr Point kTowelHome{237, 136};
constexpr Point kNozzle{58, 135};
// Where a ring shows the work of the towel and of the spray: points of the popup, so that the ring stays on the dirt
// in a tall window too.
constexpr Point kTowelRing{572, 220};
constexpr Point kSprayRing{572, 145};

Action offerIcon(Point at) { return sequence(sound("Panel Entry.mp3"), slideIn(at, 1.1)); }

}  // namespace

DrawerCleaning::DrawerCleaning(LevelFrame& frame, Room& room, HintRings& rings, std::function<void()> done)
    : TaskPopup(frame), room_(room), hintRings_(rings), done_(std::move(done)) {
    add("V2_Popup_Tabel.png", {568, 287});
    front_ = add("V2_Pop_DirtDrawer_1.png", {567, 269}, {.opacity = Inert});
    dust_ = add("V2_Pop_DrawerDirt_1.png", {568, 351}, {.hidden = true});
    stain_ = add("V2_Pop_DrawerDirt_2.png", {553, 178}, {.hidden = true});
    addBox();
    // Both icons wait off to the left and inert until `offerIcon` slides them in, so the spray
    // cannot be had before the dust is gone.
    Sprite* towelIcon = add("V2_DrawerPopThumb_1.png", kTowelHome - kOffRight, {.opacity = Inert});
    Sprite* sprayIcon = add("V2_DrawerPopThumb_2.png", Point{200, 146} - kOffRight, {.opacity = Inert});
    towel_ = {frame, towelIcon, add("V2_DrawerPopUseTool_1.png", kParked), 133};
    Sprite* bottle = add("V2_DrawerPopUseTool_2.png", kParked);
    spray_ = {frame, sprayIcon, bottle, 100};
    suds_ = addStoppedParticles(bottle, "SparkParticle.plist", kNozzle, -1);
    cloud_ = bottle->add<Sprite>("V2_DrawerPopUseTool_2_1.png", kNozzle, {.z = -1});
}

void DrawerCleaning::DrawerPopupOpen() {
    cloud_->run(forever(rotateBy(0.5s, 360)));
    knobHand_ = addTapHint(layer_, {575, 346});
    open([this] { offerDrawer(); });
}

void DrawerCleaning::offerDrawer() {
    knobHand_->show();
    front_->setOpacity(Ready);
}

void DrawerCleaning::touchBegan(const Touch& touch) {
    if (takes(front_, touch)) tapDrawer();
    pickUp(towel_, touch, inScene(kTowelRing));
    if (pickUp(spray_, touch, inScene(kSprayRing))) audio().loopEffect("SpaMachine.mp3");
}

void DrawerCleaning::touchMoved(const Touch& touch) {
    if (towel_.follow(touch)) wipe();
    if (spray_.follow(touch)) spray();
}

void DrawerCleaning::touchEnded(const Touch& /*touch*/) {
    // Has to be asked before the releases below, after which the spray is no longer held.
    if (spray_.held()) {
        suds_->stop();
        audio().stopAllEffects();
    }
    release(towel_);
    release(spray_);
}

void DrawerCleaning::tapDrawer() {
    tapSound();
    // Keeps further taps out while the drawer moves; `offerDrawer` makes the front ready again.
    front_->setOpacity(Inert);
    knobHand_->hide();
    audio().playEffect("fridge_Door.mp3");
    // False at the first tap, and true once the spray has done its work, so the same front opens
    // first and shuts later.
    drawerCleaned_ ? pushShut() : pullOpen();
}

void DrawerCleaning::pullOpen() {
    front_->run(animate(series("V2_Pop_DirtDrawer_%d.png", 2, 4), 0.1s), call([this] {
                    dust_->show();
                    stain_->show();
                    towel_.source()->run(offerIcon(kTowelHome));
                }));
}

void DrawerCleaning::pushShut() {
    const auto shut = [this] {
        // Done a second before the popup starts to close, so the room has already changed when it
        // is seen again.
        room_.tableDrawer->hide();
        frame_.sparkle(*front_, {12, 86});
    };
    const auto gone = [this] {
        // The room's drawer is hidden by now and just marks the place for the sparkle.
        frame_.sparkle(*room_.tableDrawer, {22, 30});
        done_();
    };
    // For the first tenth of a second it still stands open.
    front_->run(delay(0.1s), animate(series("V2_Pop_DrawerClean_%d.png", 1, 3), 0.1s), call(shut), delay(1s),
                call([this, gone] { close(gone); }));
}

bool DrawerCleaning::pickUp(Movable& tool, const Touch& touch, Point ringAt) {
    if (!tool.pickUp(touch)) return false;
    // The icon is out of sight while its tool is in hand. `release` shows it again after the
    // flight home; a tool that has finished its work never gets there, so its icon stays hidden.
    tool.source()->hide();
    hintRings_.showAt(1, ringAt);
    return true;
}

void DrawerCleaning::release(Movable& tool) {
    if (!tool.release()) return;
    hintRings_.hideAll();
    tool->run(tool.flyHome(), call([icon = tool.source()] {
                  icon->show();
                  icon->run(pulse(1.1));
              }),
              place(kParked));
}

void DrawerCleaning::wipe() {
    if (!towel_.tip()->meets(dust_)) return;
    frame_.playAtMostEvery(0.7s, "towel.mp3");
    hintRings_.hideAll();
    if (rubAway(dust_, 2)) endScrubbing(towel_, dust_, [this] { spray_.source()->run(offerIcon({200, 178})); });
}

void DrawerCleaning::spray() {
    // Off the stain the suds stop, though the spray is still in hand and its sound goes on.
    if (!spray_.tip()->meets(stain_)) return suds_->stop();
    hintRings_.hideAll();
    // Restarts the suds only if they have stopped, since a restart at each move would keep setting
    // them back to their beginning.
    if (!suds_->emitting()) suds_->restart();
    if (!rubAway(stain_, 1)) return;

    // The cloud has been spinning since the popup opened, and would go on doing so on the parked
    // bottle.
    cloud_->stopActions();
    endScrubbing(spray_, stain_, [this] {
        drawerCleaned_ = true;
        // The front of the open drawer is lower, so the hand goes from a height of 346 down to
        // 160.
        knobHand_->setPosition({572, 160});
        offerDrawer();
    });
}

void DrawerCleaning::endScrubbing(Movable& tool, Sprite* dirt, std::function<void()> next) {
    // The sound has to end here: once the tool is put down, lifting the finger finds it no longer
    // held, and `touchEnded` leaves both it and the sound alone.
    audio().stopAllEffects();
    tool.putDown();
    frame_.celebrate(*dirt);
    // Parked, since a wide window would still show it at its edge.
    tool->run(slideOutLeft(), place(kParked), call(std::move(next)));
}

}  // namespace farm::level02
