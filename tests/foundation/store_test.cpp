#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "foundation/stage.h"

namespace farm {
namespace {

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

TEST_F(Storage, EveryDamagedFileIsKeptAside) {
    std::string aside = path + ".damaged";
    for (const char* damaged : {"int \"a\" \"1\"\n", "int \"a\" \"1", "\x01\xff rubbish", ""}) {
        writeFile(path, damaged);
        EXPECT_EQ(Store().getInt("a"), 0);
        EXPECT_EQ(readFile(aside), damaged);
        aside += '~';
    }
    EXPECT_EQ(data.faults().size(), 4);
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
