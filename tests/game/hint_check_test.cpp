// The play-throughs hold every window shape to where the hints and sparkles showed at 1136x640. These make sure that
// the check can fail: a hint that shows less often than it did there, and a design run that noted nothing.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <algorithm>

#include "player/walkthrough.h"

namespace farm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kLevel = 10;

std::vector<Landmark> playedAtDesignSize() {
    Player player;
    player.enterLevel(kLevel);
    Walkthrough::of(kLevel).playToEnd(player);
    return player.landmarks().seen();
}

/// Plays the level in a wide window, held to `expected`, and returns what the check reported.
std::vector<std::string> failuresAgainst(const std::vector<Landmark>& expected) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        Player player({.window = {2340, 1080}, .landmarks = expected});
        player.enterLevel(kLevel);
        Walkthrough::of(kLevel).playToEnd(player);
    }
    std::vector<std::string> messages;
    for (int index = 0; index < results.size(); ++index)
        messages.emplace_back(results.GetTestPartResult(index).message());
    return messages;
}

TEST(HintCheck, FailsWhenAHintShowsFewerTimesThanAtTheDesignSize) {
    std::vector<Landmark> expected = playedAtDesignSize();
    ASSERT_TRUE(failuresAgainst(expected).empty());

    // As if the bucket's hand had shown a second time at 1136x640.
    const auto hand = std::ranges::find(expected, "Common_hand.png", &Landmark::mark);
    ASSERT_NE(hand, expected.end());
    Landmark again = *hand;
    again.showing = std::ranges::max(expected, {}, &Landmark::showing).showing + 1;
    expected.push_back(again);
    EXPECT_THAT(failuresAgainst(expected), Contains(HasSubstr("Common_hand.png on " + again.thing)));
}

TEST(HintCheck, FailsEveryHintWhenTheDesignSizeNotedNone) {
    EXPECT_THAT(failuresAgainst({}), Contains(HasSubstr("where it never lies at 1136x640")));
}

}  // namespace
}  // namespace farm
