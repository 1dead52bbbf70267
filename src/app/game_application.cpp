/*
 * Brings the game up and answers the frame loop's background and foreground calls. Settings live
 * twice, in globals that the running game reads and in the stored defaults, and the two status
 * setters change both together. At launch the stored values are loaded into the globals first,
 * because the ad clock then decides by them. The first scene comes last, when the globals are
 * filled.
 */
#include "shared/game_application.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/runtime.h"
#include "platform/analytics.h"
#include "platform/native_bridge.h"
#include "platform/orbenza.h"
#include "screens/studio_screen.h"
#include "shared/layout.h"

namespace farm {
namespace {

void writeFirstLaunchKeys() {
    NativeBridge::SetUserDefaultBool("isGamePlayFirstTime", true);
    NativeBridge::SetUserDefaultBool("isGamePlayFirstTimeStart", true);
    NativeBridge::SetUserDefaultBool("isSpinEnable", true);
    NativeBridge::SetUserDefaultBool("IsRivewDone", false);
    // CurrentDate must be filled by now; loadSettings does that before it calls this.
    NativeBridge::SetUserDefaultInt("PrvDate", CurrentDate);
    NativeBridge::SetUserDefaultFloat("SFXSound", 0.7F);
    NativeBridge::SetUserDefaultFloat("MusicSound", 0.1F);
    NativeBridge::SetUserDefaultBool("isMusicOn", true);
    NativeBridge::SetUserDefaultBool("isSoundOn", true);
    NativeBridge::SetUserDefaultBool("isAdmobEnable", true);
    // Last, or a launch that is killed half way would leave the game silent ever after.
    NativeBridge::SetUserDefaultBool("isGameLaunchFirstTime1", true);
}

void loadSettings() {
    CurrentDate = NativeBridge::getDate();
    NativeBridge::SetUserDefaultFloat("AdScale", 1);
    NativeBridge::SetUserDefaultBool("IsVideoComplated", false);
    // Has to stand before the reads below, so that a first launch reads the values just written.
    if (!NativeBridge::GetUserDefaultBool("isGameLaunchFirstTime1")) writeFirstLaunchKeys();

    isMusicOn = NativeBridge::GetUserDefaultBool("isMusicOn");
    isSoundOn = NativeBridge::GetUserDefaultBool("isSoundOn");
    isAdmobEnable = NativeBridge::GetUserDefaultBool("isAdmobEnable");
    // The numbers are stored as text. Empty or non-numeric text gives 0, which resetAdClock takes
    // as no time set.
    nextAdmobSeconds = std::strtoll(store().getString("nextAdmobSeconds").c_str(), nullptr, 10);
    nextAdmobTime = std::strtoll(store().getString("nextAdmobTime").c_str(), nullptr, 10);
}

void resetAdClock() {
    const std::int64_t now = NativeBridge::getCurrentTime();
    // Milliseconds become seconds before the cast, as today's count of milliseconds does not fit
    // an int. With `now` at 1,000,000 and SECOND_AFTER_AD at 60, both counters get 940.
    const int lastAd = static_cast<int>(now / 1000 - SECOND_AFTER_AD);
    NativeBridge::SetUserDefaultInt("AdCounter", lastAd);
    NativeBridge::SetUserDefaultInt("OpenAdCounter", lastAd);

    // A stored value below 1 is replaced by 60 before it is read back into the global.
    if (store().getInt("SECOND_AFTER_AD") < 1) NativeBridge::SetUserDefaultInt("SECOND_AFTER_AD", 60);
    SECOND_AFTER_AD = store().getInt("SECOND_AFTER_AD");

    // Ads are switched on again only if both values are set, ads are off and the time has come;
    // the very millisecond of nextAdmobTime counts. That time is in milliseconds, like `now`.
    if (nextAdmobSeconds != 0 && nextAdmobTime != 0 && !isAdmobEnable && now >= nextAdmobTime) {
        NativeBridge::stopSpinTimer();
        isAdmobEnable = true;
        NativeBridge::SetUserDefaultBool("isAdmobEnable", true);
    }
}

}  // namespace

SurfaceFormat GameApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

bool GameApplication::launch() {
    fitScreen();
    runtime().setFrameInterval(Time(1s) / 60);
    loadSettings();
    resetAdClock();
    analytics::Initialize();
    scenes().replace(LodingScreen_LandscapeVeltrano::createScene());
    return true;
}

void GameApplication::enterBackground() {
    runtime().setAnimating(false);
    NativeBridge::muteSound();
}

void GameApplication::enterForeground() {
    runtime().setAnimating(true);
    NativeBridge::restoreSound();
}

void GameApplication::setMusicStatus(float on) {
    isMusicOn = on != 0;
    NativeBridge::SetUserDefaultBool("isMusicOn", isMusicOn);
    // Off means volume 0, not a stop: the track runs on unheard and need not be started again.
    audio().setMusicVolume(isMusicOn ? 0.2F : 0);
}

void GameApplication::setSoundStatus(float on) {
    isSoundOn = on != 0;
    NativeBridge::SetUserDefaultBool("isSoundOn", isSoundOn);
    audio().setEffectsVolume(isSoundOn ? 1 : 0);
}

void GameApplication::GetBannerHeight(Node& node) {
    // A vertical scale other than 1 marks a node that was already shrunk, so a second call does
    // not squeeze it again.
    if (node.scale().y != 1) return;
    // Anchored at the middle of its bottom edge, the node gives up room at the top. A banner of 64
    // on a height of 640 leaves a vertical scale of 0.9.
    node.setAnchor({0.5, 0});
    node.setScale({node.scale().x, 1 - static_cast<float>(Orbenza::getBannerHeight()) / Device_Resosultion_Height});
}

}  // namespace farm
