#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "player/machine.h"

namespace farm {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// tools/packages.sh in a folder of its own, on a PATH of stubs that note what they are asked. Of the packages that
/// ./play needs, cmake is missing; of those that only ./check needs, clang-format. The package manager writes a line
/// of status for each step where it is asked to.
class PackageScript {
public:
    explicit PackageScript(const std::string& uid) {
        writeFile(path("packages.txt"), "# To build and play\ng++\ncmake\n\n# To check\nclang-format\nclang-tidy\n");
        runCommand("mkdir " + path("bin") +
                   " && for tool in sed grep mkdir cat env sh tee; do ln -s \"$(command -v $tool)\" " + path("bin") +
                   "; done");
        stub("id", "echo " + uid);
        stub("dpkg-query", "case $3 in cmake|clang-format) ;; *) echo 'install ok installed' ;; esac");
        stub("apt-get", "echo \"$*\" >>" + path("apt-calls") +
                            "\necho 'debconf: delaying package configuration, since apt-utils is not installed'\n"
                            "for option; do case $option in APT::Status-Fd=*) fd=${option#*=} ;; esac; done\n"
                            "[ -z \"$fd\" ] || echo 'dlstatus:1:50.0000:Retrieving file 1 of 2' >&\"$fd\"\n"
                            "[ -z \"$fd\" ] || [ \"$3\" = update ] || echo 'pmstatus:cmake:75.0000:Unpacking cmake' "
                            ">&\"$fd\"");
    }

    std::string path(const std::string& name) const { return folder_.path() + "/" + name; }

    void stub(const std::string& command, const std::string& script) const {
        writeFile(path("bin/" + command), "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(path("bin/" + command), std::filesystem::perms::owner_all);
    }
    /// A sudo that asks for the password unless it has a ticket, as the real one does.
    void stubSudo() const {
        stub("sudo", "[ -e " + path("ticket") + " ] || { echo asked >>" + path("asked") + "; : >" + path("ticket") +
                         "; }\n[ \"$1\" = -v ] || exec \"$@\"");
    }
    void remove(const std::string& command) const { std::filesystem::remove(path("bin/" + command)); }

    /// Runs the lines in bash on the stubs, with its output on a terminal or not. The terminal's command runs in SHELL,
    /// which for an account such as nobody is one that refuses to run anything.
    Outcome run(const std::string& lines, bool terminal = false) const {
        writeFile(path("lines"), lines);
        const std::string bash = "PATH=" + path("bin") + " /bin/bash lines";
        return runCommand("cd " + folder_.path() + " && " +
                          (terminal ? "SHELL=/bin/sh /usr/bin/script -qec '" + bash + "' /dev/null" : bash));
    }
    /// Sources the script in the checkout, whatever the name of its folder.
    Outcome source(const std::string& script, const std::string& lines, bool terminal = false) const {
        return run("source \"" + sourceFolder() + "/tools/" + script + "\" && " + lines, terminal);
    }
    Outcome install(const std::string& command, bool terminal = false) const {
        return source("packages.sh", "install_packages " + command, terminal);
    }

private:
    TempFolder folder_;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// What a terminal shows at the end: a carriage return goes back to the line's start, and ESC [ K clears the rest.
std::string screenOf(const std::string& output) {
    std::string screen, line;
    size_t column = 0;
    for (size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\r') {
            column = 0;
        } else if (output[i] == '\n') {
            screen += line + "\n";
            line.clear();
            column = 0;
        } else if (output.compare(i, 3, "\033[K") == 0) {
            line.resize(column);
            i += 2;
        } else {
            line.resize(std::max(line.size(), column + 1));
            line[column++] = output[i];
        }
    }
    return screen + line;
}

TEST(Packages, WhenTheyCannotBeInstalledSayWhichAreMissingAndHowToGetThem) {
    const std::string refusal = "tester is not in the sudoers file.";
    const struct {
        const char* machine;
        std::function<void(const PackageScript&)> setUp;
        std::string command, named, advice;
    } cases[]{
        {"no sudo", [](const PackageScript&) {}, "play", ": cmake\n",
         "\ncloverpatch: to install them, run as root: su -c 'apt-get update && apt-get install "
         "--no-install-recommends "
         "cmake'\n"},
        {"a sudo that refuses",
         [&](const PackageScript& script) { script.stub("sudo", "echo '" + refusal + "' >&2; exit 1"); }, "check",
         ": cmake clang-format\n", ": sudo apt-get install --no-install-recommends cmake clang-format\n"},
        {"no package manager",
         [](const PackageScript& script) {
             script.remove("apt-get");
             script.remove("dpkg-query");
         },
         "play", ": g++ cmake\n", "equivalents"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.machine);
        const PackageScript script("1000");
        each.setUp(script);
        const Outcome outcome = script.install(each.command);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, HasSubstr(each.named));
        EXPECT_THAT(outcome.output, HasSubstr(each.advice));
        std::vector<std::string> lines = linesOf(outcome.output);
        std::erase(lines, refusal);
        EXPECT_LE(lines.size(), 2) << outcome.output;
        for (const std::string& line : lines) EXPECT_THAT(line, StartsWith("cloverpatch: "));
        EXPECT_EQ(readFile(script.path("apt-calls")), "");
    }
}

TEST(Packages, InstallWhatIsMissingInTwoLinesAndKeepThePackageManagersOutputInALog) {
    for (const std::string uid : {"0", "1000"}) {
        SCOPED_TRACE(uid);
        const PackageScript script(uid);
        if (uid != "0") script.stubSudo();
        const Outcome outcome = script.install("play");
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.output, "cloverpatch: installing cmake\ncloverpatch: installed them\n");
        EXPECT_THAT(readFile(script.path("build/packages.log")), HasSubstr("debconf: delaying"));
        EXPECT_THAT(linesOf(readFile(script.path("apt-calls"))),
                    testing::ElementsAre("-o APT::Status-Fd=3 update -qq",
                                         "-o APT::Status-Fd=3 install -y -qq --no-install-recommends cmake"));
        EXPECT_EQ(readFile(script.path("asked")), uid == "0" ? "" : "asked\n");
    }
}

TEST(Packages, OnATerminalShowHowFarTheInstallIsOnOneLineThatUpdates) {
    for (const std::string uid : {"0", "1000"}) {
        SCOPED_TRACE(uid);
        const PackageScript script(uid);
        if (uid != "0") script.stubSudo();
        const Outcome outcome = script.install("play", true);
        EXPECT_EQ(outcome.status, 0);
        for (const char* shown : {"\r\033[Kcloverpatch: reading the package lists, 50%",
                                  "\r\033[Kcloverpatch: downloading, 50%", "\r\033[Kcloverpatch: setting up, 75%"})
            EXPECT_THAT(outcome.output, HasSubstr(shown));
        EXPECT_EQ(screenOf(outcome.output), "cloverpatch: installing cmake\ncloverpatch: installed them\n");
        EXPECT_EQ(std::ranges::count(readFile(script.path("build/packages.log")), '\n'), 2);
    }
}

/// A build's output goes whole to its log, and on a terminal its steps show on one line that is cleared at the end.
TEST(Progress, OnATerminalShowTheBuildsStepsDoneOfAllAndNothingElse) {
    const PackageScript script("1000");
    writeFile(script.path("build.sh"),
              "echo \"[1/2] Building a\"\necho \"a: warning\"\necho \"[2/2] Linking b\"\nexit 3\n");
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal);
        const Outcome outcome = script.source("progress.sh", "logged build.log sh build.sh", terminal);
        EXPECT_EQ(outcome.status, 3);
        EXPECT_EQ(readFile(script.path("build.log")), "[1/2] Building a\na: warning\n[2/2] Linking b\n");
        EXPECT_EQ(screenOf(outcome.output), "");
        EXPECT_EQ(outcome.output.empty(), !terminal);
        if (!terminal) continue;
        for (const char* shown : {"\r\033[Kcloverpatch: built 1 of 2 steps", "\r\033[Kcloverpatch: built 2 of 2 steps"})
            EXPECT_THAT(outcome.output, HasSubstr(shown));
    }
}

TEST(Packages, WhenTheInstallFailsShowThePackageManagersWholeOutput) {
    const PackageScript script("0");
    script.stub("apt-get", "echo 'E: Unable to locate package cmake'; [ \"$3\" = update ]");
    const Outcome outcome = script.install("play");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("\nE: Unable to locate package cmake\nE: Unable to locate package cmake\n"));
    EXPECT_THAT(linesOf(outcome.output).back(), testing::AllOf(StartsWith("cloverpatch: "), HasSubstr("packages.log")));
}

}  // namespace
}  // namespace farm
