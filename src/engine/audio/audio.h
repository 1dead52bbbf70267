#pragma once

#include <memory>
#include <string_view>

#include "engine/core/current.h"

namespace engine {

/// Names one playing of an effect. Stopping one that has ended, or 0, does nothing.
using EffectId = unsigned;

/// One looped music track, any number of effects, and one-shot clips that the effect controls leave alone.
class Audio : public Current<Audio> {
public:
    virtual ~Audio() = default;

    virtual void playMusic(std::string_view file) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    EffectId playEffect(std::string_view file) { return startEffect(file, false); }
    EffectId loopEffect(std::string_view file) { return startEffect(file, true); }
    virtual void stopEffect(EffectId effect) = 0;
    virtual void stopAllEffects() = 0;
    /// Concerns the effects that are playing now; later ones are heard.
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playClip(std::string_view file) = 0;

private:
    virtual EffectId startEffect(std::string_view file, bool looped) = 0;
};

inline Audio& audio() { return Audio::current(); }

/// Sound on the machine's speakers; silence where there are none.
std::unique_ptr<Audio> openSpeakers();

}  // namespace engine
