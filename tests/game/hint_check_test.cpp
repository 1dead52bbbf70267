// The play-throughs hold every window shape to where the hints and sparkles showed at 1136x640. These make sure that
// the check fails each kind of fault: the widest window is held to what the design size showed, altered in one way.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "player/walkthrough.h"

namespace farm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kLevel = 3;
constexpr Size kWidest{2560, 1080};
constexpr std::string_view kArrow = "common_ArrowIndication.png";

const std::vector<Landmark>& designed() {
    static const std::vector<Landmark> landmarks = landmarksAtDesignSize(kLevel);
    return landmarks;
}

/// Plays the level in the widest window, held to `expected`, and returns what the check reported.
std::vector<std::string> failuresAgainst(const std::vector<Landmark>& expected) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        Player player({.window = kWidest, .landmarks = expected});
        player.enterLevel(kLevel);
        Walkthrough::of(kLevel).playToEnd(player);
    }
    std::vector<std::string> messages;
    for (int index = 0; index < results.size(); ++index)
        messages.emplace_back(results.GetTestPartResult(index).message());
    return messages;
}

bool lies(const Landmark& landmark, std::string_view mark, std::string_view thing) {
    return landmark.mark == mark && landmark.thing == thing;
}

/// A copy of the first landmark of this mark on this thing.
Landmark first(const std::vector<Landmark>& landmarks, std::string_view mark, std::string_view thing) {
    const auto found = std::ranges::find_if(landmarks, [&](const Landmark& each) { return lies(each, mark, thing); });
    if (found == landmarks.end())
        throw std::logic_error("the design size shows no " + std::string(mark) + " on " + std::string(thing));
    return *found;
}

/// Where no hint of its kind lies: a good way to the right on its thing.
Landmark shifted(Landmark landmark) {
    landmark.onThing += Point{100, 0};
    landmark.inScene += Point{100, 0};
    return landmark;
}

int lastShowing(const std::vector<Landmark>& landmarks) {
    return std::ranges::max(landmarks, {}, &Landmark::showing).showing;
}

struct Fault {
    const char* name;
    /// Alters what the design size showed, and returns the parts of the line that the check must then report.
    std::vector<std::string> (*alter)(std::vector<Landmark>& designed);
};

const Fault kFaults[] = {
    {"AHintShowsFewerTimes",
     [](std::vector<Landmark>& landmarks) -> std::vector<std::string> {
         // As if the gliding hand had shown its way a second time.
         Landmark again = first(landmarks, "Common_hand.png", "V3_Use_Tool_%d.png#2");
         again.showing = lastShowing(landmarks) + 1;
         landmarks.push_back(again);
         return {"the Common_hand.png on V3_Use_Tool_%d.png#2 at (", ") shows once, and 2 times at 1136x640"};
     }},
    {"AHintShowsMoreTimes",
     [](std::vector<Landmark>& landmarks) -> std::vector<std::string> {
         // As if the arrow into the dustbin had shown once, and stayed for every piece of litter.
         const std::string thing = "V1_Dustbin_Front.png#0";
         const int once = first(landmarks, kArrow, thing).showing;
         std::set<int> showings;
         for (Landmark& each : landmarks)
             if (lies(each, kArrow, thing)) showings.insert(std::exchange(each.showing, once));
         if (showings.size() < 2) throw std::logic_error("the arrow into the dustbin shows only once");
         return {"the common_ArrowIndication.png on " + thing + " at (",
                 ") shows " + std::to_string(showings.size()) + " times, and once at 1136x640"};
     }},
    {"AHintIsMissing",
     [](std::vector<Landmark>& landmarks) -> std::vector<std::string> {
         // As if the hand on the crack in the wall had also tapped beside it, where the widest window shows none.
         Landmark beside = shifted(first(landmarks, "tapping hand", "V3_WallCrack.png#0"));
         beside.showing = lastShowing(landmarks) + 1;
         landmarks.push_back(beside);
         return {"the tapping hand on V3_WallCrack.png#0 at (", ") shows never, and once at 1136x640"};
     }},
    {"AHintLiesElsewhere",
     [](std::vector<Landmark>& landmarks) -> std::vector<std::string> {
         // As if the hand on the crack in the wall had tapped beside it instead.
         for (Landmark& each : landmarks)
             if (lies(each, "tapping hand", "V3_WallCrack.png#0")) each = shifted(each);
         return {"the tapping hand at (", ") lies on V3_WallCrack.png#0 at (", "), where it never lies at 1136x640"};
     }},
    {"TheDesignSizeShowedNoHint",
     [](std::vector<Landmark>& landmarks) -> std::vector<std::string> {
         std::erase_if(landmarks, [](const Landmark& each) { return each.mark != "sparkle"; });
         return {"no hint showed at 1136x640"};
     }},
    {"TheDesignSizeShowedNoSparkle",
     [](std::vector<Landmark>& landmarks) -> std::vector<std::string> {
         std::erase_if(landmarks, [](const Landmark& each) { return each.mark == "sparkle"; });
         return {"no sparkle showed at 1136x640"};
     }},
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

TEST(HintCheck, PassesWhatTheDesignSizeShowed) { EXPECT_THAT(failuresAgainst(designed()), IsEmpty()); }

class HintCheckFails : public testing::TestWithParam<Fault> {};

TEST_P(HintCheckFails, When) {
    std::vector<Landmark> expected = designed();
    std::vector<std::string> parts = GetParam().alter(expected);
    parts.front().insert(0, "level 3 at 2560x1080: ");
    std::vector<testing::Matcher<const std::string&>> line;
    for (const std::string& part : parts) line.push_back(HasSubstr(part));
    EXPECT_THAT(failuresAgainst(expected), Contains(testing::AllOfArray(line)));
}

INSTANTIATE_TEST_SUITE_P(, HintCheckFails, testing::ValuesIn(kFaults),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace farm
