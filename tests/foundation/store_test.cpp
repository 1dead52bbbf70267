#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

/// Each file of the folder by name: a regular one's bytes, read through any link, or what else it is.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string& content = contents[entry.path().filename()];
        switch (entry.status().type()) {
            case fs::file_type::regular: content = readFile(entry.path()); break;
            case fs::file_type::directory: content = "(a folder)"; break;
            case fs::file_type::fifo: content = "(a pipe)"; break;
            case fs::file_type::character: content = "(a device)"; break;
            default: content = "(something else)";
        }
        if (entry.is_symlink()) content += ", through a link to " + fs::read_symlink(entry.path()).string();
    }
    return contents;
}

/// A store with each level done and the music off, and a line in its middle cut short.
const std::string kTenLevelsDamaged = [] {
    std::string file;
    for (int level = 1; level <= 10; ++level) {
        file += "bool \"LevelComplate_" + std::to_string(level) + "\" \"true\"\n";
        if (level == 5) file += "bool \"isMusicOn\" \"fal\n";
    }
    return file + "bool \"isMusicOn\" \"false\"\nend\n";
}();

bool playsAllTenLevels(const Store& values) {
    bool all = !values.getBool("isMusicOn");
    for (int level = 1; level <= 10; ++level) all = all && values.getBool("LevelComplate_" + std::to_string(level));
    return all;
}

/// From now on, no file of this process grows past a few bytes: as on a full disk, a write fails, after
/// `whenOneWould` has heard of it.
std::string limitFiles(void (*whenOneWould)(int) = SIG_IGN) {
    const rlimit few{8, 8};
    return std::signal(SIGXFSZ, whenOneWould) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &few) != 0 ? "no limit" : "";
}

/// Root reads what it likes: it gives up root, and becomes nobody.
std::string giveUpRoot() {
    constexpr uid_t kNobody = 65534;
    return setgid(kNobody) != 0 || setuid(kNobody) != 0 ? "cannot give up root" : "";
}

/// Holds the folder's lock for a while, from a file description of its own as another game would.
class OtherLock {
public:
    OtherLock(const std::string& folder, std::chrono::milliseconds held)
        : file_(open((folder + "/.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
        if (file_ < 0 || flock(file_, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + folder);
        freer_ = std::jthread([this, held] {
            std::this_thread::sleep_for(held);
            close(file_);
        });
    }

private:
    int file_;
    std::jthread freer_;
};

/// Seconds since `start`.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A part of a test played as another game would play it: in a process of its own. It answers in lines.
class OtherGame {
public:
    explicit OtherGame(const std::function<std::vector<std::string>()>& part) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ == 0) {
            close(ends[0]);
            std::string answer;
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

    void kill() const { ::kill(child_, SIGKILL); }

    /// Waits for it to end; one that still runs after half a minute is killed, and answers "hung".
    std::vector<std::string> answer() {
        std::string answer;
        std::array<char, 4096> buffer{};
        for (pollfd answers{answers_, POLLIN, 0}; answers_ >= 0;) {
            const int ready = poll(&answers, 1, 30'000);
            if (ready == 0) {
                kill();
                answer = "hung\n";
            }
            const ssize_t got = ready > 0 ? read(answers_, buffer.data(), buffer.size()) : 0;
            if (got <= 0) break;
            answer.append(buffer.data(), got);
        }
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
    const std::string whole = line + "end\n";
    const auto linkTo = [](const std::string& target, const std::string& name) {
        return [=](const std::string& folder) {
            fs::remove(folder + "/" + name);
            fs::create_symlink(target, folder + "/" + name);
        };
    };
    const auto pipeAs = [](const std::string& name) {
        return [=](const std::string& folder) {
            fs::remove(folder + "/" + name);
            mkfifo((folder + "/" + name).c_str(), 0666);
        };
    };
    const std::string notAFile = ": not a regular file; it is left as it is, and nothing will be saved";
    const std::string lockRefused = ": .lock is not a regular file; nothing will be saved";
    const std::string notKeptAside =
        "is damaged and cannot be kept aside: File too large; it is left as it is, and nothing will be saved";
    std::string tooLarge;
    while (tooLarge.size() <= std::size_t{1} << 20)
        tooLarge += "int \"" + std::to_string(tooLarge.size()) + "\" \"1\"\n";
    const struct {
        std::string file;
        int a;
        std::string said;  // the one line, if any
        Left left;
        std::function<void(const std::string&)> prepare = [](const std::string&) {};
        std::function<std::string()> inTheGame = [] { return ""; };  // "" or what stopped it
        int aNextTime = -1;  // where it is left as it was, what the next start reads of it
    } cases[]{
        {line + "int \"c\" \"2", 1, "is damaged; it is kept as ", Left::KeptAside},
        {line, 1, "is damaged; it is kept as ", Left::KeptAside},
        {line + "\x01\xff rubbish", 1, "is damaged; it is kept as ", Left::KeptAside},
        {"\x01\xff rubbish\n" + whole, 1, "is damaged; it is kept as ", Left::KeptAside},
        {"int \"a\" \"1", 0, "is damaged; it is kept as ", Left::KeptAside},
        {"", 0, "is damaged; it is kept as ", Left::KeptAside},
        {"\xEF\xBB\xBFint \"a\" \"1\"\r\nend\r\n", 1, "", Left::Rewritten},
        {whole, 1, "", Left::Rewritten,
         [](const std::string& folder) {
             writeFile(folder + "/painting.png", "a painting");
             fs::create_symlink(folder + "/painting.png", folder + "/store.txt.new");
         }},
        // Root gives up root, and the store is root's alone, in a folder open to all; any other makes it unreadable.
        {whole, 0, "/store.txt: Permission denied; it is left as it is, and nothing will be saved", Left::AsItWas,
         [](const std::string& folder) {
             fs::permissions(folder, fs::perms::all);
             fs::permissions(folder + "/store.txt",
                             geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
         },
         [] { return geteuid() == 0 ? giveUpRoot() : ""; }},
        // The next name would be one letter longer than a file system allows.
        {line + "rubbish", 1,
         "is damaged and cannot be kept aside: File name too long; it is left as it is, and nothing will be saved",
         Left::AsItWas,
         [](const std::string& folder) {
             for (std::string aside = folder + "/store.txt.damaged"; aside.size() - folder.size() <= 256; aside += '~')
                 writeFile(aside, "older");
         },
         [] { return ""; }, 1},
        // As on a full disk: the copy kept aside is a link, and its replacement cannot be written.
        {line + "rubbish", 1, notKeptAside, Left::AsItWas, [](const std::string&) {}, [] { return limitFiles(); }, 1},
        // Where root gives up root, no link to its store can be made, and the copy cannot be written.
        {line + "rubbish", 1, notKeptAside, Left::AsItWas,
         [](const std::string& folder) { fs::permissions(folder, fs::perms::all); },
         [] { return geteuid() == 0 ? giveUpRoot() + limitFiles() : limitFiles(); }, 1},
        // and where the copy can be written, it is kept aside.
        {line + "rubbish", 1, "is damaged; it is kept as ", Left::KeptAside,
         [](const std::string& folder) { fs::permissions(folder, fs::perms::all); },
         [] { return geteuid() == 0 ? giveUpRoot() : ""; }},
        // Nothing is set aside without the lock.
        {line + "rubbish", 1, lockRefused, Left::AsItWas,
         [](const std::string& folder) { fs::create_directory(folder + "/.lock"); }, [] { return ""; }, 1},
        {whole, 0, notAFile, Left::AsItWas, pipeAs("store.txt")},
        {whole, 0, notAFile, Left::AsItWas, linkTo("/dev/zero", "store.txt")},
        {whole, 1, lockRefused, Left::AsItWas, pipeAs(".lock")},
        {whole, 1, lockRefused, Left::AsItWas, linkTo("/dev/null", ".lock")},
        {tooLarge + whole, 0, ": File too large; it is left as it is, and nothing will be saved", Left::AsItWas},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.file.substr(0, 40)) + " " + each.said);
        const TempFolder folder;
        const std::string path = folder.path() + "/" + Store::kFileName;
        writeFile(path, each.file);
        each.prepare(folder.path());
        const std::map<std::string, std::string> before = contentsOf(folder.path());

        Files data(assetFolder(), folder.path());
        const auto play = [&] {
            if (std::string stopped = each.inTheGame(); !stopped.empty()) return std::vector{stopped};
            int a = 0, added = 0;
            {
                Store values;
                a = values.getInt("a");
                values.setInt("added", 2);
                values.flush();
                added = values.getInt("added");
            }
            std::vector<std::string> lines{std::to_string(a), std::to_string(added)};
            for (const std::string& fault : files().faults()) lines.push_back(fault);
            return lines;
        };
        const std::vector<std::string> seen = OtherGame(play).answer();
        if (seen.size() < 2) {
            ADD_FAILURE() << testing::PrintToString(seen);
            continue;
        }
        EXPECT_EQ(seen[0], std::to_string(each.a));
        EXPECT_EQ(seen[1], "2");  // whether or not it is saved, play goes on
        if (each.said.empty())
            EXPECT_EQ(seen.size(), 2);
        else
            EXPECT_THAT(std::vector(seen.begin() + 2, seen.end()), ElementsAre(HasSubstr(each.said)));

        std::map<std::string, std::string> after = contentsOf(folder.path());
        if (!before.contains(".lock")) after.erase(".lock");
        if (each.left == Left::AsItWas) {
            EXPECT_EQ(after, before);
            EXPECT_TRUE(each.aNextTime < 0 || Store().getInt("a") == each.aNextTime);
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
        // What the other wrote comes in with this one's write, at a later frame.
        for (int frame = 0; frame < 300 && !values.getBool("LevelComplate_10"); ++frame) {
            values.flush();
            std::this_thread::sleep_for(10ms);
        }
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
            const std::set<std::string> faults = files().faults();
            return std::vector(faults.begin(), faults.end());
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

TEST_F(Storage, ADamagedStoreKilledAtAnyStepOfItsFirstWriteLosesNoLevel) {
    enum Left { AsItWas, KeptAside, Rewritten };
    std::set<Left> seen;
    for (int round = 0; round < 400 && (round < 80 || seen.size() < 3); ++round) {
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
        writeFile(path, kTenLevelsDamaged);
        // The first is killed as its draft is written, when a file grows past its limit; the others after a while.
        OtherGame game([round] {
            const std::string limit = round == 0 ? limitFiles([](int) { raise(SIGKILL); }) : "";
            if (!limit.empty()) return std::vector{limit};
            const Store values;
            std::this_thread::sleep_for(5s);
            return std::vector<std::string>{};
        });
        if (round > 0) {
            std::this_thread::sleep_for(round * round * 5us);  // finely at first, and on to a slow disk's pace
            game.kill();
        }
        EXPECT_THAT(game.answer(), IsEmpty());

        const bool aside = fs::exists(path + ".damaged");
        const Left left = readFile(path) != kTenLevelsDamaged ? Rewritten : aside ? KeptAside : AsItWas;
        EXPECT_TRUE(round > 0 || left == KeptAside) << "killed at the draft's write";
        seen.insert(left);
        EXPECT_TRUE(!aside || readFile(path + ".damaged") == kTenLevelsDamaged);
        const Store next;
        ASSERT_TRUE(playsAllTenLevels(next)) << round;
    }
    EXPECT_THAT(seen, ElementsAre(AsItWas, KeptAside, Rewritten));
}

TEST(StorageInAGame, AValueIsOnDiskSoonAfterItsFrameEnds) {
    const Machine machine({});
    store().setInt("unlocks", 1);
    runtime().update(0s);
    const auto start = std::chrono::steady_clock::now();
    while (readFile(files().writablePath(Store::kFileName)).find("unlocks") == std::string::npos &&
           secondsSince(start) < 5)
        std::this_thread::sleep_for(1ms);
    EXPECT_LT(secondsSince(start), 1);
}

/// The frames run in another thread than the writer's, and none waits while another game holds the lock.
TEST(StorageInAGame, FramesGoOnWhileTheWriterOnAnOtherThreadWaitsForTheLock) {
    const TempFolder data;
    const Machine machine({.dataFolder = data.path()});
    const auto start = std::chrono::steady_clock::now();
    const OtherLock other(data.path(), 1500ms);
    store().setBool("isMusicOn", false);
    double longest = 0;
    bool written = false;
    for (int frame = 0; frame < 300 && !written; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        runtime().update(Time(1s) / 60);
        longest = std::max(longest, secondsSince(frameStart));
        written = readFile(data.path() + "/" + Store::kFileName).find("isMusicOn") != std::string::npos;
        EXPECT_TRUE(!written || secondsSince(start) > 1.4) << "while the lock was held";
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(written);
    EXPECT_LT(longest, 0.25);
    EXPECT_THAT(files().faults(), IsEmpty());
}

/// It waits for the lock about two seconds, a write in progress as long as it takes.
TEST_F(Storage, AGameThatEndsWhileAnotherHoldsTheLockWritesOrSaysItCouldNot) {
    const struct {
        std::chrono::milliseconds held;
        bool written;
    } cases[]{{700ms, true}, {4000ms, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.held.count());
        fs::remove(path);
        const OtherLock other(folder.path(), each.held);
        const auto start = std::chrono::steady_clock::now();
        {
            Store values;
            EXPECT_LT(secondsSince(start), 0.5) << "to the first frame";
            values.setInt("unlocks", 3);
            values.flush();
        }
        EXPECT_LT(secondsSince(start), 3);
        EXPECT_EQ(readFile(path).find("unlocks") != std::string::npos, each.written);
        if (each.written)
            EXPECT_THAT(data.faults(), IsEmpty());
        else
            EXPECT_THAT(data.faults(), ElementsAre("cannot write to " + folder.path() +
                                                   ": another program keeps .lock locked; nothing will be saved"));
    }
}

TEST(StorageInAGame, AFolderThatCannotBeWrittenCostsOneWarning) {
    const Machine machine({.dataFolder = "/dev/null/data"});
    for (int value = 1; value <= 3; ++value) {
        store().setInt("count", value);
        store().flush();
        std::this_thread::sleep_for(50ms);  // for the writer to try each
    }
    EXPECT_EQ(store().getInt("count"), 3);
    EXPECT_THAT(files().faults(),
                ElementsAre("cannot write to /dev/null/data: Not a directory; nothing will be saved"));
}

}  // namespace
}  // namespace farm
