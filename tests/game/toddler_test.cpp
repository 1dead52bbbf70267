// Bursts of whatever a toddler might do, at random moments of a play-through, must leave every level finishable.
// TODDLER_SEEDS=200 tries that many seeds a level.

#include <random>

#include "platform/orbenza.h"
#include "player/walkthrough.h"

namespace farm {
namespace {

// Every random choice of a run is drawn from this one generator, the frame times of the test below
// included. A seed repeats a run as long as the number and order of the draws stay the same.
class Toddler {
public:
    Toddler(Player& player, unsigned seed) : player_(player), dice_(seed) {}

    int roll(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(dice_); }

    // Of the 16 equal chances, 3 tap and 2 press and then drag. The rolls 12 to 15 have no case of
    // their own and just drag a finger that is already down.
    void doSomething() {
        const Point middle = view().windowSize().middle();
        switch (roll(0, 15)) {
            case 0: player_.cancelTouch(); break;
            case 1: player_.lift(); break;
            case 2: player_.wait(0.1s * roll(1, 12)); break;
            case 3:
                if (!player_.touching()) break;
                for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended})
                    input().touch(phase, 1, middle);
                break;
            case 4: goHome(); break;
            case 5: minimise(); break;
            case 6: roll(0, 1) ? OrbenzaOnUserEarnedReward() : OrbenzaOnRewardADLoaded(); break;
            case 7:
            case 8:
            case 9:
                press(spot());
                player_.lift();
                break;
            case 10:
            case 11: press(spot()); [[fallthrough]];
            default:
                if (player_.touching()) player_.dragTo(spot(), roll(1, 10));
        }
        stayInLevel();
    }

private:
    // A node that is hidden or fully transparent is skipped with everything below it. One whose
    // place lies outside the window is left out itself, but its children are still visited, as
    // they may lie inside.
    static void listShown(const Node& node, std::vector<Point>& spots) {
        for (const auto& child : node.children()) {
            if (!child->visible() || child->opacity() == 0) continue;
            if (const Point at = Player::where(child.get()); at == Player::inWindow(at)) spots.push_back(at);
            listShown(*child, spots);
        }
    }

    /// Mostly on some thing, and half of those times on one that is near the front, as tools and hints are.
    Point spot() {
        std::vector<Point> spots;
        listShown(*scenes().running(), spots);
        const int last = static_cast<int>(spots.size()) - 1;
        // With 100 spots, last is 99: three rolls in four pick from the list, half of them from 0
        // to 99 and half from 74 to 99. With 26 spots or fewer both halves cover the whole list.
        if (roll(0, 3) != 0) return spots[roll(roll(0, 1) ? 0 : std::max(0, last - 25), last)];
        const Size size = view().visibleSize();
        return Player::inWindow({roll(0, static_cast<int>(size.width)), roll(0, static_cast<int>(size.height))});
    }

    // The finger may still be down from an earlier action, and lifting it can itself open the
    // question or turn input off, so both are settled before the new press.
    void press(Point at) {
        player_.lift();
        stayInLevel();
        player_.press(at);
    }

    void goHome() {
        const Sprite* home = Player::seen("SettingItem2.png");
        press(Player::inWindow(Player::where(home ? home : Player::seen("SettingItem1.png"))));
    }

    void minimise() {
        player_.cancelTouch();
        player_.application().enterBackground();
        player_.wait(0.3s);
        player_.application().enterForeground();
    }

    // Input has to be back before No can be tapped. The runtime_error is no Interruption, so it
    // passes the catch in the test below and fails the test.
    void stayInLevel() {
        if (input().enabled() && open_check == 0) return;
        player_.lift();
        if (!player_.waitUntil([] { return input().enabled(); }, 3s)) throw std::runtime_error("input stays off");
        if (open_check != 0) player_.tap(Player::seen("No_Button.png"));
    }

    Player& player_;
    std::mt19937 dice_;
};

struct Interruption {};

class ToddlerProof : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ToddlerProof, LevelCanStillBeFinished) {
    const auto [level, seed] = GetParam();
    // The seeds take each shape in turn, and every other round of them has ads.
    const std::vector<Size>& windows = windowShapes();
    // If there were 5 shapes, seed 7 would take shape 2 (7 % 5) and have ads, as 7 / 5 is 1, which
    // is odd.
    Player player({.window = windows[static_cast<size_t>(seed) % windows.size()],
                   .ads = static_cast<size_t>(seed) / windows.size() % 2 == 1,
                   .seed = static_cast<unsigned>(seed),
                   .shots = "toddler"});
    const Walkthrough& walkthrough = Walkthrough::of(level);
    const auto ended = [&] { return walkthrough.timesEnded(player) > 0; };
    Toddler toddler(player, seed * 100 + level);
    player.enterLevel(level);

    int framesLeft = -1;
    player.afterFrame = [&] {
        player.frameTime = Time(1s) / toddler.roll(20, 144);
        // At 0 or -1 the countdown rests, so frames that pass during the toddler's own actions
        // cannot throw a second time.
        if (framesLeft > 0 && --framesLeft == 0) throw Interruption{};
    };
    for (int burst = 0; burst < 60 && !ended(); ++burst) {
        try {
            framesLeft = toddler.roll(1, 350);
            walkthrough.playUntil(player, ended);
        } catch (Interruption) {
            for (int things = toddler.roll(1, 14); things > 0 && !ended(); --things) toddler.doSomething();
        }
    }
    // A walkthrough that returned before its countdown ran out leaves framesLeft above 0, and from
    // here on nothing would catch the throw.
    framesLeft = -1;
    player.lift();
    if (player.waitUntil([] { return open_check != 0; }, 1s)) player.tap(Player::seen("No_Button.png"));
    walkthrough.playUntil(player, ended);
    player.wait(10s);
    EXPECT_EQ(walkthrough.timesEnded(player), 1);
}

int seedCount() {
    const char* asked = std::getenv("TODDLER_SEEDS");
    return asked ? std::atoi(asked) : 2 * static_cast<int>(windowShapes().size());  // each shape without ads and with
}

INSTANTIATE_TEST_SUITE_P(, ToddlerProof, testing::Combine(testing::Range(1, 11), testing::Range(0, seedCount())),
                         [](const auto& each) {
                             return numbered(numbered("Level%d_Seed%d", std::get<0>(each.param)),
                                             std::get<1>(each.param));
                         });

}  // namespace
}  // namespace farm
