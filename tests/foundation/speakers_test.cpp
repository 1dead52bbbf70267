/*
 * Checks the speakers by what they put out: SDL's disk driver writes the mixed sound to a file in
 * place of a device, and a test looks for sound in its bytes. The environment picks the driver, so
 * each test sets it before it opens the speakers. The last test has no working device and judges
 * the standard error output instead.
 */
#include <algorithm>
#include <thread>

#include "foundation/stage.h"

namespace farm {
namespace {

/// Whether anything reaches the speakers once `script` has run.
bool isHeard(const std::function<void(Audio&)>& script) {
    const TempFolder folder;
    const Files assets(assetFolder(), folder.path());
    const std::string tape = folder.path() + "/tape";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
    const auto recordMore = [&] {
        for (const size_t wanted = readFile(tape).size() + 40'000; readFile(tape).size() < wanted;)
            std::this_thread::sleep_for(10ms);
    };

    const std::unique_ptr<Audio> speakers = openSpeakers();
    script(*speakers);
    // Drops the first stretch, which may still hold sound from before the script's last call. With
    // 50,000 bytes on tape now, the search starts at 90,000 or later and covers at least 40,000
    // more.
    recordMore();
    const size_t start = readFile(tape).size();
    recordMore();
    EXPECT_THAT(assets.faults(), IsEmpty());
    // Silence is all zero bytes, so one other byte after `start` counts as heard.
    return readFile(tape).find_first_not_of('\0', start) != std::string::npos;
}

TEST(Speakers, PlayWhatIsNeitherStoppedPausedNorMuted) {
    EXPECT_TRUE(isHeard([](Audio& audio) { audio.playMusic("FarmBGMusic.mp3"); }));
    EXPECT_TRUE(isHeard([](Audio& audio) {
        const EffectId first = audio.loopEffect("DrinkWater.mp3");
        audio.stopEffect(first);
        audio.loopEffect("add_water.mp3");
        // A second stop with the old id must leave the newer loop playing.
        audio.stopEffect(first);
    }));
    EXPECT_FALSE(isHeard([](Audio& audio) {
        audio.stopEffect(audio.loopEffect("add_water.mp3"));
        audio.loopEffect("DrinkWater.mp3");
        audio.setEffectsPaused(true);
    }));
    EXPECT_FALSE(isHeard([](Audio& audio) {
        // The volumes come first, so they must hold for sounds started later.
        audio.setMusicVolume(0);
        audio.setEffectsVolume(0);
        audio.playMusic("FarmBGMusic.mp3");
        audio.loopEffect("add_water.mp3");
    }));
}

TEST(Speakers, WithoutADevicePlayIsSilentAndSayOnlySoInOneLine) {
    const TempFolder folder;
    const Files assets(assetFolder(), folder.path());
    // An ALSA with nothing configured knows no device, as one without a sound card does.
    writeFile(folder.path() + "/asound.conf", "");
    setenv("ALSA_CONFIG_PATH", (folder.path() + "/asound.conf").c_str(), 1);
    for (const char* driver : {"none-such", "alsa"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        // Captures from before the opening until the speakers are destroyed, so a line at either
        // end counts.
        testing::internal::CaptureStderr();
        {
            const std::unique_ptr<Audio> speakers = openSpeakers();
            speakers->playMusic("FarmBGMusic.mp3");
            speakers->setMusicVolume(1);
            speakers->setMusicPaused(true);
            speakers->stopEffect(speakers->playEffect("cheer.mp3"));
            speakers->playClip("Tap Button.mp3");
            speakers->setEffectsPaused(true);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // The pattern must match the whole output, so a second line fails.
        EXPECT_THAT(said, testing::MatchesRegex("cloverpatch: [^\n]*plays silently[^\n]*\n")) << said;
    }
    EXPECT_THAT(assets.faults(), IsEmpty());
}

}  // namespace
}  // namespace farm
