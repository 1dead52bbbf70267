/*
 * Plays tap effects and the background music, and flips sound, through the shared player and the
 * flags isMusicOn and isSoundOn.
 */
#include "shared/sound.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/storage/store.h"
#include "shared/game_application.h"

namespace farm {

void tapSound() { audio().playEffect(randomInt(1, 2) == 1 ? "BtnSound_2.mp3" : "BtnPress.mp3"); }

void toggleSound() {
    // The music flag alone decides: with music off and effects on, both end up on.
    const float on = isMusicOn ? 0 : 1;
    const Store::OneWrite oneWrite;  // Or a kill between the two would leave them disagreeing.
    GameApplication::setMusicStatus(on);
    GameApplication::setSoundStatus(on);
}

void startMusic() {
    if (isFirstTime) return;
    isFirstTime = true;
    audio().setMusicVolume(isMusicOn ? MusicSound : 0);
    if (!isSoundOn) audio().setEffectsVolume(0);
    audio().playMusic("FarmBGMusic.mp3");
}

}  // namespace farm
