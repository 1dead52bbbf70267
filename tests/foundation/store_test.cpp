#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include "foundation/stage.h"

namespace farm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Each file of the folder by name, read through any link.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) contents[entry.path().filename()] = readFile(entry.path());
    return contents;
}

/// A part of a test played as another game would play it: in a process of its own, as root or as nobody. It answers
/// in lines.
class OtherGame {
public:
    explicit OtherGame(const std::function<std::vector<std::string>()>& part, bool asNobody = false) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ == 0) {
            close(ends[0]);
            constexpr uid_t kNobody = 65534;
            std::string answer;
            if (asNobody && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
                answer = "cannot give up root\n";
            else
                for (const std::string& line : part()) answer += line + '\n';
            const bool sent = write(ends[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
            _exit(sent ? 0 : 1);
        }
        close(ends[1]);
        answers_ = ends[0];
    }
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;
    ~OtherGame() { answer(); }

    /// Waits for it to end.
    std::vector<std::string> answer() {
        std::string answer;
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; answers_ >= 0 && (got = read(answers_, buffer.data(), buffer.size())) > 0;)
            answer.append(buffer.data(), got);
        if (answers_ >= 0) {
            close(std::exchange(answers_, -1));
            waitpid(child_, nullptr, 0);
        }
        std::vector<std::string> lines;
        for (std::istringstream in(answer); std::getline(in, lines.emplace_back());) {
        }
        lines.pop_back();
        return lines;
    }

private:
    pid_t child_ = -1;
    int answers_ = -1;
};

class Storage : public testing::Test {
protected:
    TempFolder folder;
    Files data{assetFolder(), folder.path()};
    std::string path = data.writablePath(Store::kFileName);
};

TEST_F(Storage, ValuesComeBackAsTheyWereAndOnlyAsTheirOwnType) {
    const std::string awkward = "end\n\"quoted\" \\";
    {
        Store first;
        first.setString(awkward, awkward);
        first.setFloat("share", 0.7F);
        first.setInt("count", -3);
        first.setBool("done", true);
    }
    const Store second;
    EXPECT_EQ(second.getString(awkward), awkward);
    EXPECT_EQ(second.getFloat("share"), 0.7F);
    EXPECT_EQ(second.getInt("count"), -3);
    EXPECT_TRUE(second.getBool("done"));
    EXPECT_EQ(second.getString("count"), "");
    EXPECT_FALSE(second.getBool("count"));
}

TEST_F(Storage, ANumberOutOfRangeReadsAsMissing) {
    writeFile(path, "int \"big\" \"99999999999\"\nint \"odd\" \"12abc\"\nint \"fine\" \"7\"\nend\n");
    const Store values;
    EXPECT_EQ(values.getInt("big"), 0);
    EXPECT_EQ(values.getInt("odd"), 0);
    EXPECT_EQ(values.getInt("fine"), 7);
}

TEST(StorageOnDisk, WhatCannotBeReadIsLeftAsItIsAndWhatCanPlaysOn) {
    enum class Left { Rewritten, KeptAside, AsItWas };
    const std::string line = "int \"a\" \"1\"\n";
    const struct {
        std::string file;
        int a;
        std::string said;  // the one line, if any
        Left left;
        std::function<void(const std::string&)> prepare = [](const std::string&) {};
        bool asNobody = false;
    } cases[]{
        {line + "int \"c\" \"2", 1, "is damaged; it is kept as ", Left::KeptAside},
        {line, 1, "is damaged; it is kept as ", Left::KeptAside},
        {line + "\x01\xff rubbish", 1, "is damaged; it is kept as ", Left::KeptAside},
        {"\x01\xff rubbish\n" + line + "end\n", 1, "is damaged; it is kept as ", Left::KeptAside},
        {"int \"a\" \"1", 0, "is damaged; it is kept as ", Left::KeptAside},
        {"", 0, "is damaged; it is kept as ", Left::KeptAside},
        {"\xEF\xBB\xBFint \"a\" \"1\"\r\nend\r\n", 1, "", Left::Rewritten},
        {line + "end\n", 1, "", Left::Rewritten,
         [](const std::string& folder) {
             writeFile(folder + "/painting.png", "a painting");
             fs::create_symlink(folder + "/painting.png", folder + "/store.txt.new");
         }},
        // Root reads what it likes: the game gives up root, and the store is root's alone, in a folder open to all.
        {line + "end\n", 0, "cannot read ", Left::AsItWas,
         [](const std::string& folder) {
             fs::permissions(folder, fs::perms::all);
             fs::permissions(folder + "/store.txt", fs::perms::owner_read | fs::perms::owner_write);
         },
         true},
        // The next name would be one letter longer than a file system allows.
        {line + "rubbish", 1, "is damaged and cannot be kept aside; it is left as it is, and nothing will be saved",
         Left::AsItWas,
         [](const std::string& folder) {
             for (std::string aside = folder + "/store.txt.damaged"; aside.size() - folder.size() <= 256; aside += '~')
                 writeFile(aside, "older");
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.file));
        const TempFolder folder;
        const std::string path = folder.path() + "/" + Store::kFileName;
        writeFile(path, each.file);
        each.prepare(folder.path());
        const std::map<std::string, std::string> before = contentsOf(folder.path());

        Files data(assetFolder(), folder.path());
        const auto play = [] {
            int a = 0, added = 0;
            {
                Store values;
                a = values.getInt("a");
                values.setInt("added", 2);
                values.flush();
                added = values.getInt("added");
            }
            std::vector<std::string> lines{std::to_string(a), std::to_string(added)};
            lines.insert(lines.end(), files().faults().begin(), files().faults().end());
            return lines;
        };
        const std::vector<std::string> seen = OtherGame(play, each.asNobody).answer();
        ASSERT_GE(seen.size(), 2);
        EXPECT_EQ(seen[0], std::to_string(each.a));
        EXPECT_EQ(seen[1], "2");  // whether or not it is saved, play goes on
        if (each.said.empty())
            EXPECT_EQ(seen.size(), 2);
        else
            EXPECT_THAT(std::vector(seen.begin() + 2, seen.end()), ElementsAre(HasSubstr(each.said)));

        std::map<std::string, std::string> after = contentsOf(folder.path());
        after.erase(".lock");
        if (each.left == Left::AsItWas) {
            EXPECT_EQ(after, before);
            continue;
        }
        if (each.left == Left::KeptAside) {
            EXPECT_EQ(after[Store::kFileName + std::string(".damaged")], each.file);
            EXPECT_THAT(seen.back(), HasSubstr(path + ".damaged,"));
        }
        for (const auto& [name, bytes] : before) {
            if (name == Store::kFileName || name == "store.txt.new") continue;
            EXPECT_EQ(after[name], bytes) << name;
        }
        EXPECT_FALSE(after.contains("store.txt.new") || fs::is_symlink(path));
        const Store reread;
        EXPECT_EQ(reread.getInt("a"), each.a);
        EXPECT_EQ(reread.getInt("added"), 2);
    }
}

TEST_F(Storage, AWriterKilledAtAnyMomentLeavesAWholeStore) {
    int last = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (Store values;; values.flush())
                for (const char* key : {"first", "second"}) values.setInt(key, values.getInt(key) + 1);
        }
        std::this_thread::sleep_for(round * 60us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Store values;
        ASSERT_EQ(values.getInt("first"), values.getInt("second"));
        ASSERT_GE(values.getInt("first"), last);
        last = values.getInt("first");
    }
    EXPECT_GT(last, 0);
    EXPECT_THAT(data.faults(), IsEmpty());
}

TEST_F(Storage, TwoGamesOnOneFolderLoseNothingOfEachOther) {
    // One sits at its menu while the other finishes level 10; then the first switches the music off.
    std::array<int, 2> hasRead{}, mayGoOn{};
    ASSERT_TRUE(pipe(hasRead.data()) == 0 && pipe(mayGoOn.data()) == 0);
    char nudge = 0;
    OtherGame atItsMenu([&] {
        Store values;
        const bool nudged = write(hasRead[1], &nudge, 1) == 1 && read(mayGoOn[0], &nudge, 1) == 1;
        values.setBool("isMusicOn", false);
        values.flush();
        return std::vector<std::string>{nudged && values.getBool("LevelComplate_10") ? "sees level 10" : "blind"};
    });
    ASSERT_EQ(read(hasRead[0], &nudge, 1), 1);
    {
        Store values;
        values.setBool("isMusicOn", true);
        values.setBool("LevelComplate_10", true);
    }
    ASSERT_EQ(write(mayGoOn[1], &nudge, 1), 1);
    EXPECT_THAT(atItsMenu.answer(), ElementsAre("sees level 10"));
    for (const int end : {hasRead[0], hasRead[1], mayGoOn[0], mayGoOn[1]}) close(end);
    {
        const Store values;
        EXPECT_TRUE(values.getBool("LevelComplate_10"));
        EXPECT_FALSE(values.getBool("isMusicOn"));
    }

    // Two that write at the same moments, each its own key.
    const auto counting = [](const char* key) {
        return [key] {
            Store values;
            for (int count = 1; count <= 100; ++count) {
                values.setInt(key, count);
                values.flush();
            }
            return std::vector(files().faults().begin(), files().faults().end());
        };
    };
    OtherGame first(counting("first")), second(counting("second"));
    EXPECT_THAT(first.answer(), IsEmpty());
    EXPECT_THAT(second.answer(), IsEmpty());
    const Store values;
    EXPECT_EQ(values.getInt("first"), 100);
    EXPECT_EQ(values.getInt("second"), 100);
    EXPECT_TRUE(values.getBool("LevelComplate_10"));
}

TEST(StorageInAGame, AValueIsOnDiskWhenItsFrameEnds) {
    const Machine machine({});
    store().setInt("unlocks", 1);
    runtime().update(0s);
    EXPECT_THAT(readFile(files().writablePath(Store::kFileName)), testing::HasSubstr("unlocks"));
}

TEST(StorageInAGame, AFolderThatCannotBeWrittenCostsOneWarning) {
    const Machine machine({.dataFolder = "/dev/null/data"});
    for (int value = 1; value <= 3; ++value) {
        store().setInt("count", value);
        store().flush();
    }
    EXPECT_EQ(store().getInt("count"), 3);
    EXPECT_EQ(files().faults().size(), 1);
}

}  // namespace
}  // namespace farm
