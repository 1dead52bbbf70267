/*
 * Plays across the borders between levels and checks what holds for the game as a whole. The
 * walkthroughs of the levels make the moves, and the tests look at the running scene, the saved
 * record and the reported faults through the game's global accessors, which is why a Player is
 * created before any of them is asked. The last test plays nothing: it compares the asset names
 * found in the sources with the files that were baked.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "levels/level01/animal_clean_view.h"
#include "player/walkthrough.h"
#include "screens/level_table.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

TEST(WholeGame, NextLeadsThroughAllTenLevelsAndBackToTheFirst) {
    // The folder is declared outside the block, so it outlives the first player. That player is
    // gone before the second one opens the same folder and reads what was saved.
    const TempFolder data;
    {
        Player player({.gl = true, .dataFolder = data.path()});
        player.enterLevel(1);
        playOneRound(player, [&](int level) {
            EXPECT_EQ(WhichLevel, level);
            // The player knits with wool 6 in the stable, and with wool 5 in level 5.
            EXPECT_EQ(Player::seen("Horse_Cloth_5.png") != nullptr, level == 10);
        });
        EXPECT_TRUE(Player::isIn<AnimalClean_View1>());
        for (int level = 1; level <= kLevelCount; ++level) EXPECT_EQ(Walkthrough::of(level).timesEnded(player), 1);
    }
    const Player nextDay({.dataFolder = data.path()});
    for (int level = 1; level <= kLevelCount; ++level)
        EXPECT_TRUE(store().getBool(numbered("LevelComplate_%d", level))) << level;
}

TEST(WholeGame, ThePaintingLevelsEndThoughNothingCanBeSaved) {
    for (const int level : {1, 2, 5}) {
        // /dev/null is not a folder, so nothing can be created below it.
        Player player({.gl = true, .dataFolder = "/dev/null/farm"});
        player.expectWarnings();
        player.enterLevel(level);
        Walkthrough::of(level).playToEnd(player);
        EXPECT_THAT(files().faults(), testing::ElementsAre(testing::HasSubstr("nothing will be saved"))) << level;
    }
}

TEST(WholeGame, EverySceneStandsAnOddWindow) {
    for (const Size window : {Size{480, 1000}, Size{16, 9}, Size{1, 1}, Size{2000, 20}}) {
        Player player({.window = window, .gl = true});
        const auto look = [&] {
            player.wait(3s);
            player.carry(view().visibleSize().middle(), Player::inWindow({}));
            player.draw();
        };
        while (player.now() < 14s) look();
        // The game's own WhichLevel is the loop counter, because startChosenLevel takes no
        // argument.
        for (WhichLevel = 1; WhichLevel <= kLevelCount; ++WhichLevel) {
            startChosenLevel();
            look();
        }
    }
}

/// The names of assets in the code and in the particle files; "%d" stands for any number.
std::set<std::string> namedAssets() {
    // The text must be longer than the ending, so a bare ".png" in the sources is not taken for a
    // name.
    const auto isAsset = [](std::string_view text) {
        return std::ranges::any_of(
            std::initializer_list<std::string_view>{".png", ".mp3", ".plist", ".otf"},
            [&](std::string_view kind) { return text.size() > kind.size() && text.ends_with(kind); });
    };
    std::set<std::string> names;
    for (const char* folder : {"/src", "/host", "/assets/particles"})
        for (const auto& file : fs::recursive_directory_iterator(sourceFolder() + folder)) {
            std::istringstream lines(file.is_regular_file() ? readFile(file.path()) : "");
            for (std::string line; std::getline(lines, line);) {
                // A name stands in quotes, or between an element's tags.
                size_t open = line.find_first_of(R"("<>)");
                // Each closing mark opens the next piece, so the text between two strings is
                // looked at too. A line with "a.png", "b.mp3" gives a.png, a comma with a space,
                // and b.mp3; isAsset drops the middle one.
                for (size_t close = 0;
                     open != std::string::npos && (close = line.find_first_of(R"("<>)", open + 1)) != std::string::npos;
                     open = close) {
                    std::string name = line.substr(open + 1, close - open - 1);
                    if (line[open] == '<' || line[close] == '>' || !isAsset(name)) continue;
                    // The sources spell this byte with four characters, while the file's name
                    // holds the byte itself.
                    for (size_t at; (at = name.find(R"(\x10)")) != std::string::npos;) name.replace(at, 4, "\x10");
                    names.insert(name);
                }
            }
        }
    std::erase_if(names, [](const std::string& each) { return each.ends_with("ColorPhoto.png"); });  // the paintings
    return names;
}

TEST(WholeGame, NamesExactlyTheAssetsThatAreBaked) {
    std::set<std::string> baked;
    for (const auto& file : fs::directory_iterator(assetFolder()))
        if (!file.path().filename().string().starts_with('.')) baked.insert(file.path().filename());

    std::set<std::string> unnamed = baked;
    for (const std::string& name : namedAssets()) {
        const auto isMeant = [&](const std::string& file) { return matches(name, file); };
        EXPECT_TRUE(std::ranges::any_of(baked, isMeant)) << name << " is not baked";
        std::erase_if(unnamed, isMeant);
    }
    EXPECT_THAT(unnamed, testing::IsEmpty());
}

}  // namespace
}  // namespace farm
