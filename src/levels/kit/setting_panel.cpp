/*
 * Lays the gear menu, praise and the end-of-level sequence over a level. Touches pass through one
 * gate, guard_, whose running delays make the panel ignore them while something moves. Each menu
 * press starts such a delay, and the completion sequence runs on the guard itself, so NEXT cannot
 * be pressed before the popup has left.
 */
#include "levels/kit/setting_panel.h"

#include <cstdlib>

#include "screens/exit_popup.h"
#include "screens/loading_screen.h"
#include "shared/layout.h"
#include "shared/motions.h"
#include "shared/sound.h"

namespace farm {
namespace {

// The gear's opacity says whether the menu is folded.
constexpr int kFolded = 255;
// One step below full looks the same, so opacity can serve as the state; a fade of the gear would
// upset the test in turnGear().
constexpr int kOpen = 254;

/// The gear row hangs from the top edge: the gear in the left corner, NEXT in the right.
Point inTopRow(float x) { return atEdges(x, isPortrait() ? 1075 : 580); }

const char* musicPicture() { return isMusicOn ? "SettingItem3.png" : "SettingItem4.png"; }

// Each test draws afresh from what is left, so the chances are about 1/2, 1/6, 1/12, 1/20 for
// perfect and 1/5 for Well_Done.
const char* drawPraise() {
    if (std::rand() % 2 == 0) return "amzing.mp3";
    if (std::rand() % 3 == 0) return "GOOD_JOB.mp3";
    if (std::rand() % 4 == 0) return "owsome.mp3";
    return std::rand() % 5 == 0 ? "perfect.mp3" : "Well_Done.mp3";
}

}  // namespace

void SettingPanel::init() {
    guard_ = add<Node>(inScene(kMiddle), {.scale = kScale1024});
    guard_->run(delay(1.5s));
    gear_ = add<Sprite>("SettingItem1.png", inTopRow(50), {.z = 5, .scale = kScale1024});
    home_ = add<Sprite>("SettingItem2.png", inTopRow(50), {.z = 2, .scale = 0});
    music_ = add<Sprite>(musicPicture(), inTopRow(50), {.z = 3, .scale = 0});
    veil_ = add<Sprite>("Transprant.png", inScene(kMiddle), {.z = 10, .scale = kVeilScale, .opacity = 0});
    popup_ = add<Sprite>("ViewComplete_Popup.png", inScene(kMiddle) - Point{1500, 0}, {.z = 10, .opacity = 0});
    // Waits 2000 to the right, visible but out of reach, until sendPopupOff() places it.
    next_ = add<Sprite>("NextBtn.png", inTopRow(980) + Point{2000, 0}, {.z = 100});
    input().setEnabled(true);
}

bool SettingPanel::onTouchesBegan(const Touch& touch) {
    if (guard_->busy()) return true;

    // The gear is asked first, since the folded items lie at its place.
    if (pressed(gear_, touch)) {
        turnGear();
    } else if (pressed(home_, touch)) {
        askToLeave();
    } else if (pressed(music_, touch)) {
        toggleSound();
        music_->setPicture(musicPicture());
    }
    if (next_->visible() && next_->contains(touch)) {
        audio().playEffect("puzzlePut.mp3");
        ++WhichLevel;
        // Hidden so that another touch cannot raise WhichLevel twice.
        next_->hide();
        scenes().replace(LoadingScreen::createScene());
    }
    return true;
}

bool SettingPanel::pressed(Sprite* item, const Touch& touch) {
    if (!item->contains(touch)) return false;
    audio().playEffect("TapSFX11.mp3");
    // Stops earlier actions before the caller adds its own; the other way round the gear's turn
    // would be cut off.
    item->stopActions();
    item->run(press(0.2s, kScale1024 * 0.9, kScale1024));
    // Outlasts the longest fold of 0.5 s.
    guard_->run(delay(0.6s));
    return true;
}

void SettingPanel::turnGear() {
    const bool folded = gear_->opacity() == kFolded;
    gear_->run(rotateBy(0.4s, folded ? 360 : -360));
    folded ? OpenSettingPanel() : CloseSettingPanel();
}

void SettingPanel::OpenSettingPanel() {
    if (gear_->opacity() != kFolded) return;
    gear_->setOpacity(kOpen);
    const auto foldOut = [&](Sprite* item, Time duration, float widths, float degrees) {
        // A level may end while the menu is still folding in.
        item->stopActions();
        item->setRotation(0);
        // For a gear 100 wide at scale 1, home lands 115 to its right and music 230.
        const Point place = gear_->position() + Point{widths * gear_->size().width * kScale1024, 0};
        item->run(
            backOut(together(scaleTo(duration, kScale1024), moveTo(duration, place), rotateBy(duration, degrees))));
    };
    foldOut(home_, 0.25s, 1.15F, 2160);
    foldOut(music_, 0.5s, 2.3F, 2880);
}

void SettingPanel::CloseSettingPanel() {
    gear_->setOpacity(kFolded);
    const auto foldIn = [](Sprite* item, Time duration, float degrees) {
        // The item shrinks to nothing in one step, once it is back beside the gear.
        item->run(backIn(together(moveTo(duration, inTopRow(65)), rotateBy(duration, degrees))), scaleTo(0s, 0),
                  delay(1s));
    };
    foldIn(home_, 0.25s, -2160);
    foldIn(music_, 0.5s, -2880);
}

void SettingPanel::askToLeave() {
    textures().clear();
    input().setEnabled(false);
    parent()->cancelTimers();
    parent()->stopActions();
    audio().stopAllEffects();
    audio().playEffect("TapSFX11.mp3");
    // Started after the parent's actions were stopped; the 0.4 s leaves time for the press to show
    // before the scenes are paused.
    guard_->run(delay(0.4s), call([this] {
                    if (open_check != 0) return;
                    audio().setEffectsPaused(true);
                    audio().setMusicPaused(true);
                    scenes().setPaused(true);
                    add(Exit_PopUp_Ad_View::create(), {}, {.z = 100, .globalZ = 2000});
                }));
}

void SettingPanel::play_vocal() {
    if (justPraised_) return;
    justPraised_ = true;
    // The flag is cleared by an action of this panel, so stopping the panel's actions early would
    // keep it silent.
    run(delay(4s), call([this] { justPraised_ = false; }));
    audio().stopEffect(lastPraise_);
    lastPraise_ = audio().playEffect(drawPraise());
}

void SettingPanel::ViewCompltePopupEnte() {
    // Busy for 1 + 4 + 0.5 = 5.5 s, until the popup is off.
    guard_->run(delay(1s), call([this] { bringPopupIn(); }), delay(4s), call([this] { sendPopupOff(); }), delay(0.5s));
}

void SettingPanel::bringPopupIn() {
    audio().playEffect("NewExtrySFX.mp3");
    veil_->run(fadeTo(0.5s, 255));
    // The slide comes first, then the sound, then wobble and presses together; the second sound
    // falls 2 s after arrival, well before the popup leaves.
    popup_->run(together(backOut(moveTo(0.5s, inScene(kMiddle))), fadeTo(0.5s, 255)), sound("CompletePopSFX.mp3"),
                together(repeat(2, wobble(-5, 0.3s)), repeat(3, press(0.3s, 1.1)),
                         sequence(delay(2s), sound("CompletePopSFX2.mp3"))));
}

void SettingPanel::sendPopupOff() {
    audio().playEffect("NewExtrySFX.mp3");
    veil_->run(fadeTo(0.5s, 0));
    popup_->run(backIn(moveTo(0.5s, inScene(kMiddle) + Point{1000, 0})), engine::hide());
    next_->setPosition(inTopRow(980));
}

}  // namespace farm
