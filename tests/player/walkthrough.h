#pragma once

#include <gtest/gtest.h>

#include "player/player.h"

namespace farm {

/// What the player knows of one level. Each level's folder defines one.
struct Walkthrough {
    /// `nextMove` looks at the scene and does whatever is ready now, if anything is. It remembers nothing, so it can
    /// take over a level in any state; and it must cope with a touch that the level ignores because it is busy.
    Walkthrough(int number, std::string event, void (*move)(Player&));

    static const Walkthrough& of(int level);

    /// Makes moves until the condition holds between two of them. Throws when the level seems stuck.
    void playUntil(Player& player, const std::function<bool()>& condition) const;
    void playToEnd(Player& player) const;
    int timesEnded(Player& player) const { return player.timesCalled("logEvent(" + endEvent + ")"); }

    int level;
    std::string endEvent;
    void (*nextMove)(Player&);
};

/// From the end of a level: waits for NEXT and taps it. Returns in the loader.
void pressNext(Player& player);
/// From level 1 through all ten and the loaders between them, into level 1 again.
void playOneRound(
    Player& player, const std::function<void(int level)>& onEntering = [](int) {});

/// Scrolls the list until thumbnail `number` is in view, and taps it.
void pickFromList(Player& player, std::string_view pictures, int number);

// Moves in the popups that several levels have. Each returns whether its popup is in view.
bool moveInKnitting(Player& player, int wool);
/// Paints a few strokes across `surface`.
bool moveInPainting(Player& player, std::string_view surface, int colour);

/// Where the hints and sparkles lay as the level was played from the map to its end at the design size.
std::vector<Landmark> landmarksAtDesignSize(int level);

/// Plays a level from the map to NEXT in a window of each shape, with the shots that its walkthrough asks for. Away
/// from the design size, its hints and sparkles are held to where they lay there.
class PlayThrough : public testing::TestWithParam<Size> {
protected:
    void play(int level);
};

#define TEST_PLAY_THROUGH(level)                       \
    TEST_P(PlayThrough, Level##level) { play(level); } \
    INSTANTIATE_TEST_SUITE_P(, PlayThrough, testing::ValuesIn(windowShapes()), nameOfShape)

std::string nameOfShape(const testing::TestParamInfo<Size>& info);

}  // namespace farm
