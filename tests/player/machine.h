#pragma once

#include <map>

#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/window/window.h"
#include "platform/java.h"

namespace farm {

using namespace engine;

/// A folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Stands in for the speakers. A sound whose file is missing is reported like any missing asset.
class RecordedAudio final : public Audio {
public:
    std::vector<std::string> played;
    std::map<EffectId, std::string> looping;
    std::string music;
    float musicVolume = 1, effectsVolume = 1;
    bool musicPaused = false, effectsPaused = false;

    void playMusic(std::string_view file) override { music = note(file); }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void stopEffect(EffectId effect) override { looping.erase(effect); }
    void stopAllEffects() override { looping.clear(); }
    void setEffectsPaused(bool paused) override { effectsPaused = paused; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void playClip(std::string_view file) override { note(file); }

private:
    EffectId startEffect(std::string_view file, bool looped) override;
    const std::string& note(std::string_view file);
};

/// Stands in for the Java side.
class RecordedJava final : public Java {
public:
    /// Like "hideBanner" or "logEvent(EatViewEnd)". Questions are not listed.
    std::vector<std::string> calls;
    /// By method; "true" answers a yes-or-no question.
    std::map<std::string, std::string> answers{{"isLoadinterstitialAd", "YES"}};

    void call(const char* type, const char* method, std::initializer_list<Argument> arguments) override;
    bool askBool(const char* type, const char* method) override { return askString(type, method) == "true"; }
    std::string askString(const char* /*type*/, const char* method) override { return answers[method]; }
};

/// The window shapes that the play-throughs, the screenshots and the toddler test are played in: every landscape shape
/// from 4:3 to the widest, unless CLOVERPATCH_WINDOWS gives others, such as "1728x1080,2520x1080".
const std::vector<Size>& windowShapes();
/// Like "1136x640".
std::string nameOf(Size window);

/// Found from the running program's place, so that a copy of the build and of the sources beside it tests itself.
std::string buildFolder();
std::string sourceFolder();
inline std::string assetFolder() { return buildFolder() + "/assets"; }

struct Outcome {
    int status;
    std::string output;  // both streams
};
Outcome runCommand(const std::string& command);
/// Starts the real host on the real library, as ./play does; its options may be appended.
std::string hostCommand(const std::string& assets = assetFolder(), const std::string& build = buildFolder());

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view text);

/// The engine with the real baked assets, on a clock that the test steps, with neither display nor speakers.
class Machine {
public:
    struct Options {
        Size window{1136, 640};
        /// With an unseen window and a real renderer. Without, nothing can be drawn, painted or saved as a picture.
        bool gl = false;
        /// A new, empty one unless given.
        std::string dataFolder{};
    };

    explicit Machine(const Options& options);

    RecordedAudio& audio() const { return static_cast<RecordedAudio&>(engine::audio()); }
    RecordedJava& java() { return java_; }

    /// Draws the running scene. Needs `gl`.
    void draw();
    Image screen();

private:
    TempFolder ownFolder_;
    RecordedJava java_;
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    std::optional<Runtime> runtime_;
};

/// The pixel of a whole-window image that shows a scene point.
Pixel pixelAt(const Image& screen, Point scenePoint);
/// How many pixels along the edges of a whole-window image, one in four, show the bare black behind the scene.
int bareEdgePixels(const Image& screen);

}  // namespace farm
