#include "screens/exit_popup.h"

#include "engine/engine.h"
#include "platform/orbenza.h"
#include "screens/level_screen.h"
#include "shared/layout.h"

namespace farm {

void Exit_PopUp_Ad_View::init() {
    open_check = 1;
    Orbenza::hideIconAd();
    Orbenza::hideBannerAds();
    Orbenza::showRectangleBanner(Orbenza::rectangleBannerPostion::LeavePopup);

    // Laid out as on the design around the card in the middle, whatever the window's shape; the veil reaches the edges.
    const Scale fit = factors1024();
    const Point design = middle() - kMiddle;
    const auto addButton = [&](const char* picture, float y) {
        return add<Button>(picture, design + Point{fit.x * 850, 50 + fit.y * y});
    };
    add<Button>("Exit_Screen.png", middle(), {.scale = {1.5, 1.2}});  // Swallows what misses the buttons.
    add<Sprite>("exit_Popup.png", design + Point{fit.x * 512 + 150, fit.y * 125}, {.scale = fit});
    addButton("Yes_Button.png", 250)->setHandler([this](Button&, TouchPhase phase) { Yes_touchEvent(phase); });
    addButton("No_Button.png", 400)->setHandler([this](Button&, TouchPhase phase) { No_touchEvent(phase); });
    addButton("Moregames.png", 550)->setHandler([](Button&, TouchPhase phase) { More_touchEvent(phase); });
    input().setEnabled(true);
}

void Exit_PopUp_Ad_View::Yes_touchEvent(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        open_check = 0;
        audio().stopAllEffects();
        scenes().setPaused(false);
        Orbenza::hideRectangleBanner();
        Orbenza::showInterstitialAds();
        park();
        resumeSound();
        scenes().replace(LevelScreen::createScene());
    }
    // After the stop above, so that the press is heard too.
    audio().playEffect("toolPickUp.mp3");
}

void Exit_PopUp_Ad_View::No_touchEvent(TouchPhase phase) {
    if (phase != TouchPhase::Began) return;
    open_check = 0;
    resumeSound();
    scenes().setPaused(false);
    Orbenza::showBannerAdsTop();
    Orbenza::hideRectangleBanner();
    park();
}

void Exit_PopUp_Ad_View::More_touchEvent(TouchPhase phase) {
    if (phase == TouchPhase::Began) Orbenza::showMoreApps();
}

void Exit_PopUp_Ad_View::resumeSound() {
    audio().setEffectsPaused(false);
    audio().setMusicPaused(false);
}

// It stays the panel's child, out of the way; the next press of the home item makes a new one.
void Exit_PopUp_Ad_View::park() {
    for (const auto& part : children()) part->setPosition({10000, 10000});
}

}  // namespace farm
