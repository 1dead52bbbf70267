/*
 * Runs the engine for tests without a display or speakers, and holds the helpers around it for
 * temp folders, files, commands, window shapes and pixels. Machine sets the environment, then
 * makes the window and the renderer if pictures are wanted, and last the runtime. Sounds and Java
 * calls are written into lists that tests read afterwards, instead of being carried out. Of
 * Machine's methods, draw() and screen() work only with `gl`.
 */
#include "player/machine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <sstream>
#include <utility>

namespace farm {

namespace fs = std::filesystem;

// Unless this is set, Mesa keeps the shaders that it compiles in ~/.cache: with it, a test and the hosts that it starts
// leave nothing outside their temp folders, and read nothing that an earlier run left there.
constexpr const char* kNoShaderCache = "MESA_SHADER_CACHE_DISABLE";

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "cloverpatch-XXXXXX") {
    // mkdtemp() writes the folder's real name over the X's in path_ itself, so path_ is right from
    // here on.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all() reports a failed removal there instead of throwing, which
    // would end the program from a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

const std::string& RecordedAudio::note(std::string_view file) {
    // A missing file is reported, yet still listed as played. The returned reference points into
    // `played` and holds only until the next sound is added.
    if (!fs::exists(files().pathOf(file))) files().report("cannot play " + files().pathOf(file));
    return played.emplace_back(file);
}

EffectId RecordedAudio::startEffect(std::string_view file, bool looped) {
    note(file);
    // The length of the list after adding, so numbers start at 1 and stay unique while `played`
    // only grows. Music and clips use up numbers too.
    const auto effect = static_cast<EffectId>(played.size());
    if (looped) looping[effect] = file;
    return effect;
}

void RecordedJava::call(const char* /*type*/, const char* method, std::initializer_list<Argument> arguments) {
    std::string text = method;
    // The first argument is led by "(" and later ones by ",", so 3 and "a" give "method(3,a)".
    // Without arguments the bare name is listed, with no brackets.
    for (char separator = '('; const Argument& argument : arguments) {
        text += std::exchange(separator, ',');
        text += std::holds_alternative<int>(argument) ? std::to_string(std::get<int>(argument))
                                                      : std::get<std::string>(argument);
    }
    calls.push_back(arguments.size() == 0 ? text : text + ")");
}

namespace {

std::vector<Size> windowShapesAsked(std::string_view list) {
    std::vector<Size> shapes;
    for (const auto part : std::views::split(list, ',')) {
        const std::string shape(part.begin(), part.end());
        int width = 0, height = 0;
        char rest = 0;
        // The third field is there to catch leftovers: "1728x1080" fills two fields, while
        // "1728x1080p" fills three and is refused. A square shape passes, as only a width below
        // the height is turned down.
        if (std::sscanf(shape.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width < height || height <= 0)
            throw std::invalid_argument("CLOVERPATCH_WINDOWS: \"" + shape +
                                        "\" is not a landscape shape like 1728x1080");
        shapes.emplace_back(width, height);
    }
    return shapes;
}

}  // namespace

const std::vector<Size>& windowShapes() {
    // Worked out at the first call and kept, so a later change of the variable has no effect.
    static const std::vector<Size> shapes = [] {
        if (const char* asked = std::getenv("CLOVERPATCH_WINDOWS")) return windowShapesAsked(asked);
        return std::vector<Size>{
            {1136, 640},   // 16:9, the design
            {2340, 1080},  // 19.5:9
            {2048, 1536},  // 4:3
            {1280, 800},   // 16:10
            {800, 480},    // 5:3
            {2400, 1080},  // 20:9
            {2960, 1440},  // 18.5:9
            {2560, 1080},  // 64:27, the widest
        };
    }();
    return shapes;
}

std::string nameOf(Size window) {
    return std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height));
}

std::string buildFolder() {
    // Every program that links this one lies in a folder of its own in the build folder, such as tests/ or bench/.
    static const std::string folder = fs::canonical("/proc/self/exe").parent_path().parent_path();
    return folder;
}

std::string sourceFolder() {
    // canonical() throws if the folder does not exist, so a wrong path shows up here and not in a
    // later command.
    static const std::string folder = fs::canonical(fs::path(buildFolder()) / SOURCES_FROM_BUILD);
    return folder;
}

Outcome runCommand(const std::string& command) {
    const TempFolder folder;
    const std::string log = folder.path() + "/log";
    // The brackets make the redirection cover the whole command: for "a; b" the log would
    // otherwise hold the output of b alone.
    const int status = std::system(("(" + command + ") >" + log + " 2>&1").c_str());
    // The log is read into the result before `folder` goes out of scope and removes it.
    return {WEXITSTATUS(status), readFile(log)};
}

std::string hostCommand(const std::string& assets, const std::string& build) {
    // The quotes keep paths with spaces whole, and the space at the end lets options be appended
    // directly.
    return "env " + std::string(kNoShaderCache) + "=true '" + sourceFolder() + "/host/start' '" + build + "' '" +
           assets + "' ";
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void writeFile(const std::string& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

Machine::Machine(const Options& options) {
    if (options.gl) {
        // SDL looks at this when its video part starts, so it must be set before the window is
        // made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv(kNoShaderCache, "true", 1);
#ifdef __SANITIZE_ADDRESS__
        // The software renderer then draws on this thread: none of its workers is alive when the leak check stops
        // the threads at exit, which it does not always survive.
        setenv("LP_NUM_THREADS", "0", 1);
#endif
        window_.emplace("test", options.window, SurfaceFormat{8, 8, 8, 8, 24, 8, 0});
        renderer_.emplace();
    }
    // The runtime is the last member, so it is destroyed first, while the renderer, the window and
    // its data folder still exist.
    runtime_.emplace(options.window, assetFolder(), options.dataFolder.empty() ? ownFolder_.path() : options.dataFolder,
                     std::make_unique<RecordedAudio>());
}

void Machine::draw() { runtime_->draw({{}, view().windowSize()}); }

Image Machine::screen() {
    draw();
    return renderer_->readFrame();
}

Pixel pixelAt(const Image& screen, Point scenePoint) {
    const Point pixel = view().toPixels(scenePoint);
    // Rows of the image count from the opposite edge to the view's pixels: at a height of 640, y =
    // 0 is row 639. The point must lie inside the window, since y = 640 would ask for row -1.
    return screen.at(static_cast<int>(pixel.x), screen.height - 1 - static_cast<int>(pixel.y));
}

int bareEdgePixels(const Image& screen) {
    int bare = 0;
    // Only fully opaque, pure black counts as bare. The corner at 0, 0 is looked at by both loops,
    // so it can count twice.
    const auto look = [&](int x, int y) { bare += screen.at(x, y) == Pixel{0, 0, 0, 255}; };
    for (int x = 0; x < screen.width; x += 4) {
        look(x, 0);
        look(x, screen.height - 1);
    }
    for (int y = 0; y < screen.height; y += 4) {
        look(0, y);
        look(screen.width - 1, y);
    }
    return bare;
}

}  // namespace farm
