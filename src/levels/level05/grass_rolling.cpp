/*
 * Runs the machine over two patches of grass, with patch_ and repaired_ deciding what a landing
 * does. Patch 0 is rolled at once; the first landing on patch 1 breaks the machine and opens the
 * mending popup, whose callback is repair(), and the next landing rolls that patch too. The steps
 * are chained by holds and action callbacks, and only the end of patch 1 finishes the tool.
 */
#include "levels/level05/grass_rolling.h"

namespace farm::level05 {
namespace {

constexpr Tool::Look kMachine{.icon = "V5_PnlTool_Machine.png",
                              .inHand = "V5_UseMachine.png",
                              .home = {108, 357},
                              .lowestY = 120,
                              .hitOffset = {-80, 0}};
constexpr Point kArrowOverPatch{0, 50};

Action rattle() { return forever(sway({10, 0}, 0.1s)); }
// Takes 0.5 s and ends with the part showing.
Action flicker() { return sequence(delay(0.2s), hide(), delay(0.3s), show()); }

/// Into the grass, where `bite` happens, and back.
Action push(std::function<void()> bite) {
    return sequence(moveBy(0.3s, {-30, 20}), call(std::move(bite)), moveBy(0.3s, {30, -20}));
}

}  // namespace

GrassRolling::GrassRolling(ToolPanel& panel, Sprite* arrow, const Field& field)
    : ArrowTool(panel, kMachine, arrow, field.grass[0]->position() + kArrowOverPatch),
      field_(field),
      backPart_(inHand_->add<Sprite>("V5_UseMachine_BackPart.png", {82, 87}, {.z = -1})),
      smoke_(addStoppedParticles(inHand_, "MachineCrackPart.plist", {215, 110}, 30)),
      mending_(frame_, [this] { repair(); }) {
    backPart_->run(rattle());
    smoke_->setGrouped(true);
}

void GrassRolling::pickUp(Point finger) {
    ArrowTool::pickUp(finger);
    audio().loopEffect("SpaMachine.mp3");
}

void GrassRolling::release() {
    audio().stopAllEffects();
    ArrowTool::release();
}

void GrassRolling::work(Point /*finger*/) {
    const Sprite* grass = field_.grass[patch_];
    if (!landsOn(grass)) return;
    // Starts to the right of the patch, as push() moves 30 to the left and back.
    inHand_->setPosition(grass->position() + Point{120, 0});
    if (patch_ == 0 || repaired_)
        rollPatch();
    else
        breakDown();
}

// Each push takes 0.6 s with its bite at 0.3 s, so the roll changes at 0.3 s and 0.9 s, well
// before the hold ends at 2 s.
void GrassRolling::rollPatch() {
    inHand_->run(push([this] { showRoll(1); }), push([this] { showRoll(2); }));
    backPart_->run(repeat(2, flicker()));
    frame_.hold(2s, [this] { endPatch(); });
}

void GrassRolling::showRoll(int turn) {
    field_.grass[patch_]->hide();
    Sprite* roll = field_.rolls[patch_];
    // The inner call fills the first number and the outer one the second: patch_ 1 and turn 2 give
    // V5_GrassRoll_2_2.png.
    roll->setPicture(numbered(numbered("V5_GrassRoll_%d_%d.png", patch_ + 1), turn));
    roll->show();
    roll->run(squash());
}

void GrassRolling::endPatch() {
    audio().stopAllEffects();
    frame_.celebrate(patch_ == 0 ? Point{577, 425} : field_.grass[1]->position());
    if (patch_ == 1) {
        field_.rollShadow->show();
        return finish();
    }
    // The icon has gone on pulsing, so it is ready for the second patch as soon as it shows.
    patch_ = 1;
    arrowAt_ = field_.grass[1]->position() + kArrowOverPatch;
    inHand_->run(moveTo(0.5s, home()), call([this] { icon_->show(); }), putAway());
}

void GrassRolling::breakDown() {
    audio().stopAllEffects();
    backPart_->run(flicker());
    const auto crack = [this] {
        smoke_->restart();
        inHand_->setPicture("V5_UseMachine_Damage.png");
        audio().playEffect("TapSFX6.mp3");
        // The crack comes at 0.3 s, while the flicker has the part hidden (from 0.2 s to 0.5 s).
        // Stopping it there needs the show() that follows.
        backPart_->stopActions();
        backPart_->show();
    };
    const auto openPopup = [this] {
        icon_->stopActions();  // It stays at whatever size its pulse had reached.
        icon_->setOpacity(Spent);
        icon_->show();
        smoke_->stop();
        mending_.MachinePopupOpn();
    };
    inHand_->run(push(crack), delay(1.5s), moveTo(0.5s, home()), call(openPopup), putAway());
}

// Undoes the crack: the whole picture returns, and the rattle has to be started again because
// stopActions() ended it.
void GrassRolling::repair() {
    repaired_ = true;
    inHand_->setPicture(kMachine.inHand);
    backPart_->run(rattle());
    panel_.ToolEffect();
}

}  // namespace farm::level05
