/*
 * Plays music, effects and clips through SDL_mixer. An effect is decoded at its first playing and
 * kept by name until the speakers are destroyed, so later playings skip the loading. Each playing
 * gets a fresh id, noted for its channel, so an old id cannot stop a newer effect that has taken
 * the channel over. Without a device nothing is loaded and effects answer 0.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int kEffectChannels = 24;
// Effects use channels 0 to 23 and clips use 24, which forEachChannel does not reach.
constexpr int kClipChannel = kEffectChannels;

// Rounds to the mixer's scale, which ends at 128: a volume of 0.2 gives 25.6 and so 26.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// Opens the default device, or says in one line that the game plays silently. A driver that lists its devices and
/// lists none is not asked to open one: ALSA, with no sound card, would fill standard error with its own lines first.
bool openDevice() {
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Only a count of 0 skips the opening. SDL answers -1 when it cannot list the devices, and
        // then opening is still tried.
        problem = std::string(" (") + SDL_GetError() + ")";
    } else if (SDL_GetNumAudioDevices(0) != 0) {
        if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
        problem = std::string(" (") + SDL_GetError() + ")";
    }
    std::fprintf(stderr, "cloverpatch: there is no sound device%s; the game plays silently\n", problem.c_str());
    return false;
}

/// The mixer's channel and volume calls do nothing while no device is open, so only loading has to ask.
class Speakers final : public Audio {
public:
    Speakers() : open_(openDevice()) {
        if (open_) Mix_AllocateChannels(kEffectChannels + 1);
    }

    ~Speakers() override {
        // Music and chunks must be freed while the mixer is still open, so they go before
        // Mix_CloseAudio.
        music_.reset();
        chunks_.clear();
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(std::string_view file) override {
        if (!open_) return;
        // The new track is loaded before the old one is freed, and freeing stops the old one. If
        // loading fails there is no music, only a report.
        music_.reset(Mix_LoadMUS(files().pathOf(file).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) files().report("cannot play " + files().pathOf(file));
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void stopEffect(EffectId effect) override {
        // An id stays noted after its effect has ended, and 0 matches channels not used yet;
        // halting an idle channel does nothing.
        forEachChannel([&](int channel) { return effects_[channel] == effect && Mix_HaltChannel(channel); });
    }
    void stopAllEffects() override { forEachChannel(Mix_HaltChannel); }
    void setEffectsPaused(bool paused) override { forEachChannel(paused ? Mix_Pause : Mix_Resume); }
    void setEffectsVolume(float volume) override {
        forEachChannel([&](int channel) { Mix_Volume(channel, mixerVolume(volume)); });
    }

    void playClip(std::string_view file) override {
        if (Mix_Chunk* chunk = decoded(file)) Mix_PlayChannel(kClipChannel, chunk, 0);
    }

private:
    EffectId startEffect(std::string_view file, bool looped) override {
        Mix_Chunk* chunk = decoded(file);
        for (int channel = 0; chunk && channel < kEffectChannels; ++channel) {
            // A paused effect still counts as playing and keeps its channel. With the 24 channels
            // taken, the new effect is not heard and the answer is 0.
            if (Mix_Playing(channel)) continue;
            Mix_PlayChannel(channel, chunk, looped ? -1 : 0);
            return effects_[channel] = ++lastEffect_;
        }
        return 0;
    }

    void forEachChannel(auto visit) const {
        for (int channel = 0; open_ && channel < kEffectChannels; ++channel) visit(channel);
    }

    Mix_Chunk* decoded(std::string_view file) {
        if (!open_) return nullptr;
        // A file that fails to load leaves a null entry: it is not tried again, but each further
        // playing reports it.
        const auto [entry, isNew] = chunks_.try_emplace(std::string(file), nullptr, Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(files().pathOf(file).c_str()));
        if (!entry->second) files().report("cannot play " + files().pathOf(file));
        return entry->second.get();
    }

    bool open_;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks_;
    std::array<EffectId, kEffectChannels> effects_{};
    EffectId lastEffect_ = 0;
};

}  // namespace

std::unique_ptr<Audio> openSpeakers() { return std::make_unique<Speakers>(); }

}  // namespace engine
