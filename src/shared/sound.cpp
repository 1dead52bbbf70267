#include "shared/sound.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/storage/store.h"
#include "shared/globals.h"

namespace farm {
namespace {

void keepSwitch(const std::string& key, bool on) {
    store().setBool(key, on);
    store().flush();
}

}  // namespace

void tapSound() { audio().playEffect(randomInt(1, 2) == 1 ? "BtnSound_2.mp3" : "BtnPress.mp3"); }

void setMusicStatus(float on) {
    isMusicOn = on != 0;
    keepSwitch("isMusicOn", isMusicOn);
    audio().setMusicVolume(isMusicOn ? 0.2F : 0);
}

void setSoundStatus(float on) {
    isSoundOn = on != 0;
    keepSwitch("isSoundOn", isSoundOn);
    audio().setEffectsVolume(isSoundOn ? 1 : 0);
}

void toggleSound() {
    const float on = isMusicOn ? 0 : 1;
    const Store::OneWrite oneWrite;  // Or a kill between the two would leave them disagreeing.
    setMusicStatus(on);
    setSoundStatus(on);
}

void startMusic() {
    if (isFirstTime) return;
    isFirstTime = true;
    audio().setMusicVolume(isMusicOn ? MusicSound : 0);
    if (!isSoundOn) audio().setEffectsVolume(0);
    audio().playMusic("FarmBGMusic.mp3");
}

}  // namespace farm
