/*
 * Runs the Java host as a process of its own and judges it by its exit status, its output and the
 * store it leaves in its data folder. Tests of a running game go through runHostUntil, which waits
 * for a word in the log and then ends the host; those of a failed start wait for the host to exit
 * by itself. Runs that go side by side have folders of their own, so that none sees another's
 * progress.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <regex>

#include "player/machine.h"

namespace farm {
namespace {

using testing::HasSubstr;

/// Runs the host, after the variables that are set for it, until its output shows the text, and a second more. The
/// status is 0 if the host was still running then.
Outcome runHostUntil(const std::string& text, const std::string& variables, const std::string& host) {
    // The shell starts the host in the background and looks at the log every 0.2 s. The status is
    // that of the last kill, which fails if the process has gone, whether by itself or through the
    // timeout of 120 s. The text goes to grep unquoted, so it must be a single word.
    const TempFolder logs;
    const std::string log = logs.path() + "/log";
    const int status = runCommand(variables + " timeout 120 " + host + " >" + log + " 2>&1 & while kill -0 $! && " +
                                  "! grep -qs " + text + " " + log + "; do sleep 0.2; done; sleep 1; kill $!")
                           .status;
    return {status, readFile(log)};
}

// Needs neither a display nor a sound device. It is put in front of the command as variables of
// the shell.
const std::string kNoScreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

TEST(JavaHost, RunsTheRealLibraryToTheMainMenu) {
    const TempFolder data;
    // With this option Java checks the library's JNI calls and prints a warning for a wrong one,
    // which the search for warnings below then finds.
    const Outcome outcome = runHostUntil("showIconAd", "JAVA_TOOL_OPTIONS=-Xcheck:jni " + kNoScreen,
                                         hostCommand() + "--verbose --ads --data " + data.path());
    EXPECT_EQ(outcome.status, 0) << "the host ended by itself";
    // One string, so the three lines must follow each other with nothing in between.
    EXPECT_THAT(outcome.output,
                HasSubstr("AppOpenMethod\nsetCurrentScreen MainScreen MainScreen\nlogEvent MainScreen\n"));
    EXPECT_THAT(outcome.output, testing::Not(testing::ContainsRegex("WARNING|warning:")));
    EXPECT_THAT(readFile(data.path() + "/" + Store::kFileName), HasSubstr("FirstTimeRateUs"));
}

/// Java decodes paths by the locale, which under C is ASCII, and a jar on the class path would have its path made a URL
/// whose encoder splits an emoji in two. The game starts from a folder of such a name, and from within it, all the
/// same.
TEST(JavaHost, StartsFromAFolderWhoseNameGoesBeyondAsciiUnderAnyLocale) {
    const TempFolder root;
    // The umlauts lie beyond ASCII but within 16 bits, the emoji beyond 16 bits. The spaces are
    // why the cd below quotes the path.
    const std::string build = root.path() + "/Bauernhof \u00D6lm\u00FChle \U0001F404";
    std::filesystem::create_directory(build);
    for (const char* file : {"host.jar", "libcloverpatch.so"})
        std::filesystem::copy_file(buildFolder() + "/" + file, build + "/" + file);
    std::filesystem::create_directory_symlink(assetFolder(), build + "/assets");
    // LC_ALL overrides the other locale variables, so whatever the machine has set does not
    // matter.
    const auto startUnder = [&](const std::string& locale) {
        const TempFolder data;
        return runHostUntil("showIconAd", "cd '" + build + "'; LANG=" + locale + " LC_ALL=" + locale + " " + kNoScreen,
                            hostCommand(build + "/assets", build) + "--verbose --ads --data " + data.path());
    };
    std::vector<std::future<Outcome>> runs;
    for (const char* locale : {"C", "C.UTF-8"}) runs.push_back(std::async(std::launch::async, startUnder, locale));
    for (auto& run : runs) {
        const Outcome outcome = run.get();
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        // The library's line is the very first, so Java has printed no complaint about the locale
        // or the path before it.
        EXPECT_THAT(outcome.output, testing::StartsWith("debugLog main library loaded\n"));
        EXPECT_THAT(outcome.output, HasSubstr("\nsetCurrentScreen MainScreen MainScreen\n"));
        // A tab and "at" begin the lines of a Java stack trace.
        EXPECT_THAT(outcome.output, testing::Not(testing::ContainsRegex("Exception|Error|\tat ")));
    }
}

/// Under C, Java decodes the arguments as ASCII, and modified UTF-8 would write a letter beyond 16 bits in two halves.
TEST(JavaHost, KeepsProgressInTheFolderOfTheNameGivenUnderAnyLocale) {
    struct Row {
        std::string name;
        bool byDefault;  // named by $XDG_DATA_HOME, not by --data
    };
    const auto playsIn = [](const Row& row) {
        const TempFolder root;
        const std::string folder = root.path() + "/" + row.name + (row.byDefault ? "/cloverpatch-farm" : "");
        std::filesystem::create_directories(folder);
        // Progress from before. If it is still there at the end beside a new entry, the host has
        // both read and written this very file.
        writeFile(folder + "/" + Store::kFileName, "int \"Kept\" \"7\"\nend\n");
        const std::string where = row.byDefault ? "" : "--data '" + folder + "' ";
        // XDG_DATA_HOME is set in the rows with --data too. A host that ignored the option would
        // keep its store elsewhere, and the one written above would gain no entry.
        runHostUntil("showIconAd", "LANG=C LC_ALL=C XDG_DATA_HOME='" + root.path() + "/" + row.name + "' " + kNoScreen,
                     hostCommand() + where + "--verbose");
        // A name decoded wrongly would make a second folder beside the right one, so the root is
        // listed as well.
        std::vector<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(root.path()))
            made.push_back(entry.path().filename());
        return std::pair(made, readFile(folder + "/" + Store::kFileName));
    };
    // The cow takes four bytes in UTF-8 but six in modified UTF-8, as two halves of three bytes.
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
    // The host is run without --verbose, so its whole output can be compared. The word waited for
    // ends the second message, and the extra second lets any further line show up.
    writeFile(folder.path() + "/asound.conf", "");  // an ALSA that knows no device, as without a sound card
    EXPECT_EQ(
        runHostUntil(
            "saved",
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + folder.path() + "/asound.conf",
            hostCommand() + "--data /proc/forbidden")
            .output,
        "cloverpatch: there is no sound device; the game plays silently\n"
        "cloverpatch: warning: cannot write to /proc/forbidden: No such file or directory; nothing will be saved\n");
}

/// The offscreen driver's screen is 1024 x 768, and the menu places its icon ad in the window's pixels.
TEST(JavaHost, FillsTheScreenAtItsOwnShape) {
    // Returns the whole line of the call with its figures, which depend on the window's size, or
    // "none" if there was no such call.
    const auto iconAdOfTheMenu = [](const std::string& options) {
        const TempFolder data;
        const std::string text =
            runHostUntil("showIconAd", kNoScreen, hostCommand() + options + " --verbose --ads --data " + data.path())
                .output;
        std::smatch call;
        return std::regex_search(text, call, std::regex("showIconAd [^\n]*")) ? call.str() : "none";
    };
    std::vector<std::future<std::string>> runs;
    // The order matters: the results are taken by index below. The last run has the window's
    // default size.
    for (const char* options : {"--fullscreen", "--size 1024x768", ""})
        runs.push_back(std::async(std::launch::async, iconAdOfTheMenu, options));
    const std::string fullScreen = runs[0].get();
    // Without this, two runs that both gave "none" would pass as equal.
    EXPECT_THAT(fullScreen, HasSubstr("showIconAd"));
    EXPECT_EQ(fullScreen, runs[1].get());
    // If the default window gave the same figures, the match above would not show that the option
    // had any effect.
    EXPECT_NE(fullScreen, runs[2].get());
}

TEST(JavaHost, SaysInOneLineWhyItCannotStart) {
    // Four ways to have no display: nothing set at all, an X display that does not answer, the
    // same without a runtime folder, and a Wayland display without the folder its socket would be
    // in. A host that hangs is ended by timeout with status 124, which is not the 1 expected
    // below.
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
        // A stack trace or a message from a library would add lines.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace farm
