/*
 * Builds the main menu and turns touches into a level start, a sound switch or a promotion. The
 * farm, title and figures stand on a layer centred in the window, while the icon ad and the
 * channel button hang at the window's edges. Touches count only while busyLock_ has no action
 * running, so the opening and the sound switch each close the menu for a moment. Timers move the
 * girl and the dog until play() cancels them.
 */
#include "screens/main_screen.h"

#include "platform/analytics.h"
#include "platform/native_bridge.h"
#include "platform/orbenza.h"
#include "screens/level_screen.h"
#include "screens/promotions.h"
#include "shared/countryside.h"
#include "shared/layout.h"
#include "shared/motions.h"
#include "shared/sound.h"

namespace farm {
namespace {

const char* musicPicture() { return isMusicOn ? "MS_SettingItem3.png" : "MS_SettingItem4.png"; }

/// A button that drops out of the title.
Sprite* addDroppingButton(Node* game, const char* picture, Point place, int z) {
    auto* button = game->add<Sprite>(picture, {578, 543}, {.z = z, .opacity = 0});
    // The wait is as long as the lock set in addFarm(), so the button starts to show just as
    // touches begin to count.
    button->run(delay(2.5s), sound("Tool Entry & Exit 1.mp3"),
                together(elasticOut(moveTo(0.5s, place)), fadeTo(0.5s, 255)));
    return button;
}

void addGrass(Node* game, const char* picture, Point at, float firstLean) {
    // Anchored at the middle of its foot, the tuft stretches and leans from the ground instead of
    // around its centre.
    auto* grass = game->add<Sprite>(picture, at, {.anchor = {{0.5, 0}}});
    grass->run(forever(scaleTo(4s, {1.1, 1.01}), scaleTo(4s, {1.05, 0.995}), scaleTo(4s, {1.1, 1})));
    grass->run(forever(wobble(firstLean, 4s)));
}

}  // namespace

void MainScreen::init() {
    analytics::SetCurrentScreen("MainScreen");
    analytics::LogEvent("MainScreen");
    Orbenza::hideBannerAds();
    IscomeFromMS = true;

    auto* game = add<Layer>(centredOrigin());
    addFarm(game);
    addTitleAndPlay(game);
    music_ = addDroppingButton(game, musicPicture(), {568, 343}, 0);
    // Reads the position of play_, so addTitleAndPlay() has to come first.
    playParticle_ = game->add<ParticleSystem>("PlayBtnParticle.plist", play_->position() + Point{0, 70}, {.z = 20});
    playParticle_->stop();
    girl_.emplace(game);
    every(8s, [this] { girl_->GirlAnimation(); });
    dog_.emplace(game);
    every(5s, [this] { dog_->DogAnimation(); });
    more_ = addDroppingButton(game, "more.png", {698, 343}, 10);
    more_->run(pulse(1.1));

    // In the corners, as in the loader.
    addIconAd(this, atEdges(1024, 535), inWholeUnits(atEdges(1024, 545)));
    channel_ = addChannelButton(this, atEdges(1024, 100));
    after(0.5s, LoadBgMusic);
    // play() leaves input switched off when it changes the scene, so the menu switches it on for
    // itself.
    input().setEnabled(true);
}

void MainScreen::addFarm(Node* game) {
    addSky(game, kSkyOverOneScreen);
    busyLock_ = game->add<Sprite>("MS_BG_BackPart.png", kMiddle);
    // The delay changes nothing on the picture; it only keeps the node busy, and onTouchesBegan()
    // ignores touches for that long.
    busyLock_->run(delay(2.5s));
    addWindmill(game, {97, 612});
    addWindmill(game, {1114, 559});
    pigs_.emplace(game);
    game->add<ParticleSystem>("MS_PigPart.plist", {515, 471});
    pigs_->PigFaceAnim();
    game->add<Sprite>("MS_PigDirtPart.png", {585, 446});
    game->add<Sprite>("MS_Tractor.png", {991, 513});
    addGrass(game, "MS_Grass_1.png", {581, 81}, -1);
    addGrass(game, "MS_Grass_2.png", {540, 97}, 1);
    game->add<Sprite>("MS_BG_FrontPart.png", kMiddle);
}

void MainScreen::addTitleAndPlay(Node* game) {
    game->add<Sprite>("MS_Title.png", {651, 472}, {.scale = 0, .opacity = 0})
        ->run(delay(1s), together(fadeTo(0.5s, 255), scaleTo(0.5s, 1)),
              forever(delay(3s), together(scaleTo(0.5s, 1.1), rotateTo(0.5s, -10)), delay(0.5s), rotateTo(0.5s, 10),
                      together(scaleTo(0.5s, 1), rotateTo(0.5s, 0))));

    play_ = game->add<Sprite>("MS_Play.png", {690, 70}, {.anchor = {{0.5, 0.2}}, .scale = 0});
    // One second of waiting and three scalings of half a second end about 2.5 seconds in, when the
    // lock opens.
    play_->run(delay(1s), sound("Tool Entry & Exit 1.mp3"), backOut(scaleTo(0.5s, 1.1)), backIn(scaleTo(0.5s, 0.7)),
               scaleTo(0.5s, 1));
    // The first press comes after five seconds, when the entrance has finished with the scale.
    play_->run(forever(delay(5s), press(2s, 1.1)));
    game->add<Sprite>("MS_Play_Grass.png", {730, 60});
}

void MainScreen::LoadBgMusic() { startMusic(); }

bool MainScreen::onTouchesBegan(const Touch& touch) {
    if (busyLock_->busy()) return true;
    if (play_->contains(touch))
        play();
    else if (music_->contains(touch))
        switchSound();
    else if (more_->contains(touch))
        openMoreApps("Tap Button.mp3");
    else if (channel_->contains(touch))
        openChannel("MainScreenYoutubeClick");
    return true;
}

void MainScreen::play() {
    audio().playEffect("particle 1.mp3");
    // A second tap during the closing animation would otherwise queue another scene change.
    input().setEnabled(false);
    cancelTimers();
    playParticle_->restart();
    play_->run(press(0.2s), delay(0.5s), call([] { scenes().replace(LevelScreen::createScene()); }));
}

void MainScreen::switchSound() {
    tapSound();
    music_->run(press(0.2s));
    busyLock_->run(delay(0.5s));
    // Must precede musicPicture(), which chooses the picture from isMusicOn.
    toggleSound();
    music_->setPicture(musicPicture());
}

void MainScreen::onKeyReleased(int key) {
    if (key == kBackKey) NativeBridge::getInstance().ExitGame();
}

}  // namespace farm
