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
/// ./play needs, cmake is missing; of those that only ./check needs, clang-format.
class PackageScript {
public:
    explicit PackageScript(const std::string& uid) {
        writeFile(path("packages.txt"), "# To build and play\ng++\ncmake\n\n# To check\nclang-format\nclang-tidy\n");
        runCommand("mkdir " + path("bin") +
                   " && for tool in sed grep mkdir cat env; do ln -s \"$(command -v $tool)\" " + path("bin") +
                   "; done");
        stub("id", "echo " + uid);
        stub("dpkg-query", "case $3 in cmake|clang-format) ;; *) echo 'install ok installed' ;; esac");
        stub("apt-get", "echo \"$*\" >>" + path("apt-calls") +
                            "\necho 'debconf: delaying package configuration, since apt-utils is not installed'");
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

    Outcome install(const std::string& command) const {
        return runCommand("cd " + folder_.path() + " && PATH=" + path("bin") + " /bin/bash -c 'source " +
                          sourceFolder() + "/tools/packages.sh && install_packages " + command + "'");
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

TEST(Packages, WhenTheyCannotBeInstalledSayWhichAreMissingAndHowToGetThem) {
    const std::string refusal = "tester is not in the sudoers file.";
    const struct {
        const char* machine;
        std::function<void(const PackageScript&)> setUp;
        std::string command, named, advice;
    } cases[]{
        {"no sudo", [](const PackageScript&) {}, "play", ": cmake\n",
         "\ncloverpatch: an administrator can install them with: sudo apt-get install --no-install-recommends cmake\n"},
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
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("root")));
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
                    testing::ElementsAre("update -qq", "install -y -qq --no-install-recommends cmake"));
        EXPECT_EQ(readFile(script.path("asked")), uid == "0" ? "" : "asked\n");
    }
}

TEST(Packages, WhenTheInstallFailsShowThePackageManagersWholeOutput) {
    const PackageScript script("0");
    script.stub("apt-get", "echo 'E: Unable to locate package cmake'; [ \"$1\" = update ]");
    const Outcome outcome = script.install("play");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("\nE: Unable to locate package cmake\nE: Unable to locate package cmake\n"));
    EXPECT_THAT(linesOf(outcome.output).back(), testing::AllOf(StartsWith("cloverpatch: "), HasSubstr("packages.log")));
}

}  // namespace
}  // namespace farm
