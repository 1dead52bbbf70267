// What the game costs at 1136 x 640 with real GL, the GPU's work included. Times are in milliseconds.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "levels/kit/brush.h"
#include "player/walkthrough.h"
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"

namespace farm {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMegabyte = 1024 * 1024;

double millisecondsSince(Clock::time_point start) { return (Clock::now() - start) / 1.0ms; }

// Sorts its own copy, so the caller's list keeps its order. The index is cut down to a whole
// number: of 101 values, share 0.5 takes index 50; of 480, share 0.99 gives 474.21 and takes index
// 474. The list must hold at least one value, since for the shares used here an empty one makes
// `at` throw.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

/// The median time of some drawing.
double timeOf(const std::function<void()>& drawing) {
    // An odd number of runs has a true middle one, at index 50 once sorted, so the median needs no
    // averaging.
    std::vector<double> times(101);
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        drawing();
        // GL may queue work and return early. Without the finish inside the timed span, the clock
        // could stop before the picture is drawn.
        Renderer::current().finish();
        time = millisecondsSince(start);
    }
    return quantile(times, 0.5);
}

/// One blended picture over the whole window.
double yardstick() {
    // The alpha of 128 makes each of the 727,040 pixels blend with what lies below it.
    Texture veil(Image{1136, 640, std::vector(size_t{1136} * 640, Pixel{10, 20, 30, 128})});
    return timeOf([&] { Renderer::current().draw(veil, {}); });
}

/// Draws and times the player's frames. One in which the scene changes counts as the building of the new scene.
class Stopwatch {
public:
    explicit Stopwatch(Player& player) : player_(player), scene_(scenes().running()) {
        // Both hooks hold `this`, so the stopwatch must stay where it is and live until the last
        // frame the player runs.
        player.beforeFrame = [this] { start_ = Clock::now(); };
        player.afterFrame = [this] { endFrame(); };
    }

    /// Until then, only the first frame of each scene is drawn.
    void start() { running_ = true; }
    /// A frame in which this changes, such as a level's end or a switch's tap, hands the store something to keep. The
    /// longest of them is reported apart from the others.
    void watch(std::function<bool()> saved) {
        saved_ = std::move(saved);
        // Takes the present value as the starting point, so that only a change from here on
        // counts.
        wasSaved_ = saved_();
    }

    // Needs at least one ordinary frame after start(), or the quantiles have nothing to choose
    // from. The yardstick is drawn here, after the play, so its cost is in none of the frames.
    void report(benchmark::State& state) const {
        const double median = quantile(frames_, 0.5);
        state.counters = {{"build", build_},
                          {"frame", median},
                          {"frame/yardstick", median / yardstick()},
                          {"frame_p99", quantile(frames_, 0.99)},
                          {"update", quantile(updates_, 0.5)},
                          {"draw_calls", drawCalls_},
                          {"texture_MB", static_cast<double>(textureBytes_) / kMegabyte}};
        // These counters exist only where a saving frame was seen. The plain maxima leave the
        // saving frames out, so the two kinds can be set side by side.
        if (!savingFrames_.empty()) {
            state.counters["frame_max"] = std::ranges::max(frames_);
            state.counters["update_max"] = std::ranges::max(updates_);
            state.counters["saving_frame_max"] = std::ranges::max(savingFrames_);
            state.counters["saving_update_max"] = std::ranges::max(savingUpdates_);
            state.counters["saving_frames"] = static_cast<double>(savingFrames_.size());
        }
    }

private:
    void endFrame() {
        // Taken before the drawing, so it covers the game's own work alone; the frame times below
        // run from the same start through the end of the GPU's work.
        const double update = millisecondsSince(start_);
        // The old scene comes out of the exchange and is compared with the one now running. While
        // build_ is 0 no build has been timed yet, so the first frame counts as one even if its
        // scene was already running when the stopwatch was made.
        const bool newScene = std::exchange(scene_, scenes().running()) != scenes().running() || build_ == 0;
        if (!running_ && !newScene) return;
        player_.draw();
        Renderer::current().finish();
        if (newScene) {
            // Before start() each new scene overwrites the time, afterwards only a longer one
            // does. Builds of 12, 30 and 20 on the way leave 20; a scene built in 25 during the
            // play raises it to 25.
            build_ = std::max(running_ ? build_ : 0, millisecondsSince(start_));
            return;
        }
        const bool saving = saved_ && std::exchange(wasSaved_, saved_()) != wasSaved_;
        (saving ? savingFrames_ : frames_).push_back(millisecondsSince(start_));
        (saving ? savingUpdates_ : updates_).push_back(update);
        // Frames that build a scene have returned above, so these peaks come from frames in which
        // the scene stayed the same.
        drawCalls_ = std::max(drawCalls_, Renderer::current().drawCallsOfFrame());
        textureBytes_ = std::max(textureBytes_, Texture::memoryInUse());
    }

    Player& player_;
    // Only compared, never followed, so it may point to a scene that is already gone.
    const Scene* scene_;
    Clock::time_point start_ = Clock::now();
    bool running_ = false;
    double build_ = 0;
    std::vector<double> frames_, updates_, savingFrames_, savingUpdates_;
    std::function<bool()> saved_;
    bool wasSaved_ = false;
    int drawCalls_ = 0;
    size_t textureBytes_ = 0;
};

using Script = std::function<void(Player&)>;

void once(const std::string& name, const std::function<void(benchmark::State&)>& measure) {
    // The lambda keeps copies, because it runs from RunSpecifiedBenchmarks, long after the
    // caller's locals are gone. One iteration is fixed, or the library would choose a number of
    // repetitions itself. The unit applies to the library's own time column, not to the counters.
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& state) {
                                     while (state.KeepRunning()) measure(state);
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

/// With the store on the disk of the temporary folder, as on a family's machine.
void scene(const std::string& name, const Script& reach, const Script& play,
           const std::function<bool()>& saved = nullptr) {
    once(name, [=](benchmark::State& state) {
        Player player({.gl = true});
        Stopwatch stopwatch(player);
        // Reaching the place goes before start(), so its ordinary frames are neither drawn nor
        // counted. Watching begins after it too, so a value that changed on the way is not taken
        // for a save.
        reach(player);
        stopwatch.start();
        if (saved) stopwatch.watch(saved);
        play(player);
        stopwatch.report(state);
    });
}

void addScenes() {
    const auto watchFor = [](Time time) { return [=](Player& player) { player.wait(time); }; };
    scene(
        "Studio", [](Player& player) { player.frame(); }, watchFor(8s));
    scene(
        "Menu", [](Player& player) { player.waitUntil(Player::isIn<MainScreen>); }, watchFor(10s));
    scene(
        "Switches",
        [](Player& player) {
            player.waitUntil(Player::isIn<MainScreen>);
            player.wait(3.5s);  // until the music button has dropped in
        },
        [](Player& player) {
            // Forty taps with a quarter of a second after each make ten seconds of waiting. The
            // picture to tap is chosen anew each time, because it depends on isMusicOn at that
            // moment.
            for (int tap = 0; tap < 40; ++tap) {
                player.tap(Player::seen(isMusicOn ? "MS_SettingItem3.png" : "MS_SettingItem4.png"));
                player.wait(0.25s);
            }
        },
        [] { return isMusicOn; });
    scene("Map", &Player::openMap, [](Player& player) {
        for (int page = 0; page < 5; ++page) player.carry({700, 600}, {700, 50}, 120);
    });
    scene(
        "Loader",
        [](Player& player) {
            // The level is played while reaching, which keeps its frames out of the result; the
            // measured part begins after the press on next.
            player.enterLevel(10);
            Walkthrough::of(10).playToEnd(player);
            pressNext(player);
        },
        watchFor(2.9s));
    for (int level = 1; level <= 10; ++level)
        scene(
            numbered("Level%d", level), [=](Player& player) { player.enterLevel(level); },
            [=](Player& player) {
                // The level number is captured by copy, as the loop is over when this runs. The
                // wait after the end is part of the measured play.
                Walkthrough::of(level).playToEnd(player);
                player.wait(5.5s);
            },
            [=] { return store().getBool(numbered("LevelComplate_%d", level)); });
}

void strokes(benchmark::State& state) {
    Machine machine({.gl = true});
    machine.draw();
    RenderTexture canvas(kDesignSize);
    const auto stroke = [&](Brush brush) {
        return timeOf([&] {
            // Each run puts the brush down afresh at 400 and draws to 700, the 300 units in the
            // counters' names. The brush and the canvas are shared by the 101 runs.
            brush.setDown({400, 300});
            brush.strokeTo(&canvas, {700, 300});
        });
    };
    state.counters = {{"yardstick", yardstick()},
                      {"paint_300", stroke(Brush::painting({}))},
                      {"erase_300", stroke(Brush::erasing(1))},
                      {"wide_erase_300", stroke(Brush::erasing({2, 1}))}};
}

void sounds(benchmark::State& state) {
    const TempFolder data;
    const Files assets(assetFolder(), data.path());
    // Must come before openSpeakers, since SDL reads the variable when its audio starts. The dummy
    // driver lets the device open on a machine without a sound card, so the files are still
    // loaded.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Audio> speakers = openSpeakers();
    double slowest = 0;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(assetFolder())) {
        if (file.extension() != ".mp3") continue;
        const Clock::time_point start = Clock::now();
        // Speakers keep a decoded effect, so only a file's first playing shows the cost of loading
        // it, and each file is played once. Stopping the effect at once frees its channel for the
        // next one.
        file.stem() == "FarmBGMusic" ? speakers->playMusic(file.string())
                                     : speakers->stopEffect(speakers->playEffect(file.string()));
        slowest = std::max(slowest, millisecondsSince(start));
    }
    state.counters = {{"slowest_first_play", slowest}};
}

/// Up to the launch hook. The first frame follows by the studio screen's build time.
void hostStart(benchmark::State& state) {
    const TempFolder data;
    const std::string log = data.path() + "/log";
    const Clock::time_point start = Clock::now();
    // Starts the host in the background and looks into its log about every 10 ms, so the time is
    // no finer than that. The `kill -0` test ends the loop if the host dies before the word
    // appears, where it would otherwise wait forever.
    runCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + hostCommand() + "--verbose --data " + data.path() +
               " >" + log + " & while kill -0 $! && ! grep -qs initialize " + log +
               "; do sleep 0.01; done; kill -9 $!");
    state.counters = {{"to_launch_hook", millisecondsSince(start)}};
}

/// After each of three rounds of the game.
void memory(benchmark::State& state) {
    Player player({.gl = true});
    // The counter lives inside the lambda. Only frames 60, 120, 180 and so on are drawn, which
    // keeps the rounds short while the renderer still does some work.
    player.afterFrame = [&, frames = 0]() mutable {
        if (++frames % 60 != 0) return;
        player.draw();
        Renderer::current().finish();
    };
    player.enterLevel(1);
    for (int round = 1; round <= 3; ++round) {
        playOneRound(player);
        player.wait(2s);
        const std::string pages = readFile("/proc/self/statm");
        const struct mallinfo2 heap = mallinfo2();
        // glibc counts large blocks that it maps directly in hblkhd and not in uordblks, so the
        // sum is needed. mallinfo2 has size_t fields, which do not wrap at large heaps as the
        // older int ones do.
        state.counters[numbered("in_use_MB_%d", round)] = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
        // The second field of statm is the resident size in pages, and stod skips the space before
        // it and stops at the next one. From "5000 1200 300", 1200 pages of 4096 bytes give 4.69
        // MB.
        state.counters[numbered("resident_MB_%d", round)] =
            std::stod(pages.substr(pages.find(' '))) * getpagesize() / kMegabyte;
    }
}

}  // namespace
}  // namespace farm

int main(int argc, char** argv) {
    // Takes the library's own flags out of the arguments. The benchmarks are registered in code,
    // so the calls below must come before the run, which then picks those that the flags ask for.
    benchmark::Initialize(&argc, argv);
    farm::addScenes();
    farm::once("Strokes", farm::strokes);
    farm::once("Sounds", farm::sounds);
    farm::once("HostStart", farm::hostStart);
    farm::once("Memory", farm::memory);
    benchmark::RunSpecifiedBenchmarks();
}
