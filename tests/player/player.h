#pragma once

#include <set>

#include "levels/kit/activity.h"
#include "player/landmarks.h"
#include "player/machine.h"
#include "shared/game_application.h"

namespace farm {

/// In the pattern, "%d" stands for any number.
bool matches(std::string_view pattern, std::string_view name);

/// Plays the real game as a child would: by touches and keys in the window, one move a frame. It may look at the
/// scene but changes nothing in it. A missing asset or a touch outside the window fails the test.
/// Points are in scene units. In a picture's name, "%d" stands for any number.
class Player : public Machine {
public:
    struct Options {
        Size window{1136, 640};
        bool gl = false;
        std::string dataFolder{};
        /// The SDK has a banner, an icon ad and a rewarded video.
        bool ads = false;
        unsigned seed = 1;
        /// The folder of build/shots/ that `shot` writes to, when shots are asked for.
        std::string shots{};
        /// Where the hints and sparkles lay in the same play at the design size. Each that lies elsewhere fails the
        /// test, and so does each spot among them that is shown a different number of times; each failure names the
        /// level last entered and the window.
        std::optional<std::vector<Landmark>> landmarks{};
    };

    /// Launches the game.
    Player() : Player(Options{}) {}
    explicit Player(const Options& options);
    ~Player();

    Application& application() { return application_.hooks(); }
    /// Through the studio screen and the main menu. Returns when the map can be scrolled.
    void openMap();
    /// From the launch or the map. Returns in the frame in which the level has been built.
    void enterLevel(int level);

    // Time.

    Time frameTime = Time(1s) / 60;
    /// These run around every frame.
    std::function<void()> beforeFrame, afterFrame;
    void frame();
    void wait(Time time);
    /// Returns whether the condition came true in time.
    bool waitUntil(const std::function<bool()>& condition, Time limit = 20s);
    Time now() const { return now_; }

    // The finger. Each of these takes a frame for each event.

    void press(Point at);
    /// One move event.
    void moveTo(Point to);
    /// In a straight line, in so many move events.
    void dragTo(Point to, int moves = 12);
    /// Tiny moves around a point, until `done` or for `moves` events. Returns how many it made.
    int rub(
        Point at, int moves, const std::function<bool()>& done = [] { return false; });
    void lift();
    void cancelTouch();
    void tap(Point at);
    void tap(const Node* node) { tap(where(node)); }
    /// Press, drag and lift.
    void carry(Point from, Point to, int moves = 12);
    void pressKey(int key);
    bool touching() const { return touching_; }
    Point finger() const { return finger_; }

    // The eyes.

    /// Every sprite of the running scene with this picture, shown or not, in the order of the tree.
    static std::vector<Sprite*> all(std::string_view picture);
    /// Those that can be seen: showing, not transparent or shrunk away, and at least partly in the window.
    static std::vector<Sprite*> allSeen(std::string_view picture);
    /// The first of them, or null.
    static Sprite* seen(std::string_view picture);
    /// The first that is seen and has the opacity Ready, or null.
    static Sprite* ready(std::string_view picture);
    /// The middle of what the window shows of a node.
    static Point where(const Node* node);
    /// Where a hint shows the finger to go: a hand's fingertip, an arrow's point, a ring's middle; for a picture that
    /// is no hint, nothing.
    static std::optional<Point> tipOf(const Sprite* hint);
    /// Every hint that can be seen, in the order of the tree.
    static std::vector<Sprite*> hintsSeen();
    /// Watches a hand that shows a drag over and over, jumping back each time: where its fingertip sets off, and where
    /// it was last before it jumped back.
    std::pair<Point, Point> watchGlide(const Sprite* hand);
    /// A node's box in scene units.
    static Rect boxInScene(const Node* node);
    /// Whether the node's box reaches every edge of the window.
    static bool coversWindow(const Node* node);
    /// The nearest point that a finger can reach.
    static Point inWindow(Point point);
    template <class T>
    static bool isIn() {
        return dynamic_cast<T*>(scenes().running()->children().front().get()) != nullptr;
    }

    // The ears, and the Java side.

    int timesPlayed(std::string_view sound) const;
    bool isLooping(std::string_view sound) const;
    /// For example "hideBanner" or "logEvent(EatViewEnd)".
    int timesCalled(std::string_view call);

    /// Writes a screenshot the first time that it is given a name, under `./check shots`.
    void shot(const std::string& name);
    /// Every hint and sparkle so far, with what lay under it, and those that lay where they did not at the design size.
    const Landmarks& landmarks() const { return landmarks_; }

    /// For tests of damage: warnings about files no longer fail the test.
    void expectWarnings() { warningsExpected_ = true; }

private:
    void send(TouchPhase phase, Point at);

    GameApplication application_;
    std::string shotFolder_;
    Landmarks landmarks_;
    std::set<std::string> shots_;
    Time now_;
    Point finger_;
    int level_ = 0;
    bool touching_ = false;
    bool warningsExpected_ = false;
};

}  // namespace farm
