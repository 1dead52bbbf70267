#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "levels/level01/animal_clean_view.h"
#include "player/walkthrough.h"
#include "screens/level_table.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

TEST(WholeGame, NextLeadsThroughAllTenLevelsAndBackToTheFirst) {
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
        for (WhichLevel = 1; WhichLevel <= kLevelCount; ++WhichLevel) {
            startChosenLevel();
            look();
        }
    }
}

/// The names of assets in the code and in the particle files; "%d" stands for any number.
std::set<std::string> namedAssets() {
    const std::regex name(R"([">]([^"<>]+\.(png|mp3|plist|otf))["<])");
    std::set<std::string> names;
    for (const char* folder : {"/src", "/host", "/assets/particles"})
        for (const auto& file : fs::recursive_directory_iterator(sourceFolder() + folder)) {
            std::istringstream lines(file.is_regular_file() ? readFile(file.path()) : "");
            for (std::string line; std::getline(lines, line);)
                for (std::sregex_iterator each(line.begin(), line.end(), name), end; each != end; ++each)
                    names.insert(std::regex_replace(each->str(1), std::regex(R"(\\x10)"), "\x10"));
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
