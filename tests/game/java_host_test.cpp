#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <regex>

#include "player/machine.h"

namespace farm {
namespace {

using testing::HasSubstr;

TEST(JavaHost, RunsTheRealLibraryToTheMainMenu) {
    const TempFolder data;
    const std::string log = data.path() + "/log";
    const Outcome outcome = runCommand(
        "JAVA_TOOL_OPTIONS=-Xcheck:jni SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 " + hostCommand() +
        "--verbose --ads --data " + data.path() + " >" + log + " 2>&1 & while kill -0 $! && ! grep -qs showIconAd " +
        log + "; do sleep 0.2; done; sleep 1; kill $!");
    EXPECT_EQ(outcome.status, 0) << "the host ended by itself";
    EXPECT_THAT(readFile(log),
                HasSubstr("AppOpenMethod\nsetCurrentScreen MainScreen MainScreen\nlogEvent MainScreen\n"));
    EXPECT_THAT(readFile(log), testing::Not(testing::ContainsRegex("WARNING|warning:")));
    EXPECT_THAT(readFile(data.path() + "/" + Store::kFileName), HasSubstr("FirstTimeRateUs"));
}

/// Under C, Java decodes the arguments as ASCII, and modified UTF-8 would write a letter beyond 16 bits in two halves.
TEST(JavaHost, KeepsProgressInTheFolderOfTheNameGivenUnderAnyLocale) {
    struct Row {
        std::string name;
        bool byDefault;  // named by $XDG_DATA_HOME, not by --data
    };
    const auto playsIn = [](const Row& row) {
        const TempFolder root, logs;
        const std::string folder = root.path() + "/" + row.name + (row.byDefault ? "/cloverpatch-farm" : "");
        std::filesystem::create_directories(folder);
        writeFile(folder + "/" + Store::kFileName, "int \"Kept\" \"7\"\nend\n");
        const std::string log = logs.path() + "/log";
        const std::string where = row.byDefault ? "" : "--data '" + folder + "' ";
        runCommand("LANG=C LC_ALL=C XDG_DATA_HOME='" + root.path() + "/" + row.name +
                   "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 " + hostCommand() + where +
                   "--verbose >" + log + " 2>&1 & while kill -0 $! && ! grep -qs showIconAd " + log +
                   "; do sleep 0.2; done; sleep 1; kill $!");
        std::vector<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(root.path()))
            made.push_back(entry.path().filename());
        return std::pair(made, readFile(folder + "/" + Store::kFileName));
    };
    const std::vector<Row> rows{{"\U0001F404 Hof", false}, {"M\u00FCller", false}, {"\U0001F404", true}};
    std::vector<std::future<std::pair<std::vector<std::string>, std::string>>> runs;
    for (const Row& row : rows) runs.push_back(std::async(std::launch::async, playsIn, row));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto [made, store] = runs[i].get();
        EXPECT_THAT(made, testing::ElementsAre(rows[i].name)) << "nothing else is made";
        EXPECT_THAT(store, testing::AllOf(HasSubstr("int \"Kept\" \"7\"\n"), HasSubstr("FirstTimeRateUs")))
            << rows[i].name;
    }
}

TEST(JavaHost, SaysInLinesOfItsOwnWhatItCannotDoAndPlaysOn) {
    const TempFolder folder;
    const std::string log = folder.path() + "/log";
    writeFile(folder.path() + "/asound.conf", "");  // an ALSA that knows no device, as without a sound card
    runCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + folder.path() +
               "/asound.conf timeout 120 " + hostCommand() + "--data /proc/forbidden >" + log +
               " 2>&1 & while kill -0 $! && ! grep -qs saved " + log + "; do sleep 0.2; done; sleep 1; kill $!");
    EXPECT_EQ(
        readFile(log),
        "cloverpatch: there is no sound device; the game plays silently\n"
        "cloverpatch: warning: cannot write to /proc/forbidden: No such file or directory; nothing will be saved\n");
}

/// The offscreen driver's screen is 1024 x 768, and the menu places its icon ad in the window's pixels.
TEST(JavaHost, FillsTheScreenAtItsOwnShape) {
    const auto iconAdOfTheMenu = [](const std::string& options) {
        const TempFolder data;
        const std::string log = data.path() + "/log";
        runCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 " + hostCommand() + options +
                   " --verbose --ads --data " + data.path() + " >" + log + " 2>&1 & while kill -0 $! && ! grep -qs " +
                   "showIconAd " + log + "; do sleep 0.2; done; kill $!");
        const std::string text = readFile(log);
        std::smatch call;
        return std::regex_search(text, call, std::regex("showIconAd [^\n]*")) ? call.str() : "none";
    };
    std::vector<std::future<std::string>> runs;
    for (const char* options : {"--fullscreen", "--size 1024x768", ""})
        runs.push_back(std::async(std::launch::async, iconAdOfTheMenu, options));
    const std::string fullScreen = runs[0].get();
    EXPECT_THAT(fullScreen, HasSubstr("showIconAd"));
    EXPECT_EQ(fullScreen, runs[1].get());
    EXPECT_NE(fullScreen, runs[2].get());
}

TEST(JavaHost, SaysInOneLineWhyItCannotStart) {
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR timeout 60 ";
    const std::string lostDisplay =
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:99999 XDG_RUNTIME_DIR=/nonexistent timeout 60 ";
    const std::string noRuntimeFolder =
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:99999 timeout 60 ";
    const std::string noWaylandFolder =
        "env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-9 timeout 60 ";
    for (const auto& [command, reason] :
         std::map<std::string, std::string>{{hostCommand() + "--fast", "unknown option --fast"},
                                            {hostCommand() + "--size 0x640", "--size needs"},
                                            {hostCommand() + "--size wide", "--size needs"},
                                            {hostCommand() + "--data", "--data needs"},
                                            {hostCommand() + "--fullscreen --size 800x600", "--size is for a window"},
                                            {hostCommand("/nonexistent"), "no asset folder"},
                                            {noDisplay + hostCommand(), "no display"},
                                            {lostDisplay + hostCommand(), "no display"},
                                            {noRuntimeFolder + hostCommand(), "no display"},
                                            {noWaylandFolder + hostCommand(), "no display"},
                                            {"SDL_VIDEODRIVER=dummy timeout 60 " + hostCommand(), "OpenGL ES 2"}}) {
        const Outcome outcome = runCommand(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.output, testing::AllOf(testing::StartsWith("cloverpatch: "), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace farm
