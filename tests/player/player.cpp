/*
 * Plays the game as a person with one finger would, and finds things on the screen by their
 * pictures. Touches, keys and waits all advance the game through frame(), which steps the clock,
 * lets the landmarks look and calls the test's hooks. The finger's place and whether it is down
 * are kept between calls, so that drags go on from where the last touch ended. Lookups walk the
 * running scene afresh, and their sprites still belong to it. Faults gathered on the way are
 * reported when the player is destroyed.
 */
#include "player/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/mailbox.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/scroll_view.h"
#include "platform/orbenza.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"

namespace farm {
namespace {

/// A real launch is a new process; here the last one's globals are still about.
void forgetLastRun() {
    // Comes before the resets, so that whatever waiting messages still change in these globals is
    // overwritten.
    mailbox::deliver();
    GameLayerPositionX = GameLayerPositionY = LongdeviceScaleXDiff = LongdeviceScaleYDiff = 0;
    isFirstTime = IscomeFromMS = LockManage = RateUsManage = isAdmobEnable = false;
    isMusicOn = isSoundOn = true;
    countViewDone = WhichHorseCloth = scroll_percentage_store = open_check = 0;
    WhichLevel = 1;
    SECOND_AFTER_AD = 60;
}

std::string shotFolder(const Player::Options& options) {
    const char* root = std::getenv("CLOVERPATCH_SHOTS");
    // Empty unless both the variable and a name are given. An empty folder means that no shots are
    // taken.
    if (!root || options.shots.empty()) return {};
    return std::string(root) + "/" + options.shots + "/" + nameOf(options.window);
}

/// The scene's units are rounded up past the window's edges: this is what the window really shows, between its bars.
Rect windowBox() {
    const Rect picture = view().picture();
    const Point low = view().toScene({picture.left(), picture.top()});
    const Point high = view().toScene({picture.right(), picture.bottom()});
    return {low, {high.x - low.x, high.y - low.y}};
}

/// What the window, and any scroll view that it is in, shows of a node.
Rect shownBox(const Node* node) {
    const auto cut = [](const Rect& a, const Rect& b) {
        // Boxes that do not overlap give a size below zero: 0 to 10 cut with 20 to 30 starts at 20
        // and is -10 wide. Callers ask empty() before they use the result.
        const Point low{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
        return Rect{low, {std::min(a.right(), b.right()) - low.x, std::min(a.top(), b.top()) - low.y}};
    };
    Rect box = cut(Player::boxInScene(node), windowBox());
    // Scroll views may lie anywhere above the node, so the walk goes on to the root and cuts by
    // each one that it meets.
    for (const Node* above = node->parent(); above; above = above->parent())
        if (dynamic_cast<const ScrollView*>(above)) box = cut(box, Player::boxInScene(above));
    return box;
}

// Takes no account of what lies in front: a sprite wholly covered by another still counts as seen.
bool isSeen(const Node* node) {
    for (const Node* each = node; each; each = each->parent())
        if (!each->visible() || each->opacity() == 0) return false;
    return !shownBox(node).empty();
}

// Finds sprites in tree order, a parent before its children. Callers that pick by index, such as
// enterLevel(), depend on it.
void collect(const Node& node, std::string_view picture, std::vector<Sprite*>& found) {
    for (const auto& child : node.children()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && matches(picture, sprite->picture()))
            found.push_back(sprite);
        collect(*child, picture, found);
    }
}

}  // namespace

bool matches(std::string_view pattern, std::string_view name) {
    const size_t number = pattern.find("%d");
    if (number == std::string_view::npos) return pattern == name;
    // For "V3_BG_%d.png" and "V3_BG_12.png" the number starts at 6 and ends at 8, and ".png" is
    // left on both sides to compare. At least one digit is needed, and a name that ends in the
    // number does not match.
    const size_t end = name.find_first_not_of("0123456789", number);
    return name.starts_with(pattern.substr(0, number)) && end != number && end != std::string_view::npos &&
           matches(pattern.substr(number + 2), name.substr(end));
}

// shotFolder() is called again for the base, since shotFolder_ does not exist yet while Machine is
// being built. A shot needs a real renderer, so a folder for shots turns `gl` on.
Player::Player(const Options& options)
    : Machine({options.window, options.gl || !shotFolder(options).empty(), options.dataFolder}),
      shotFolder_(shotFolder(options)),
      landmarks_(options.landmarks) {
    forgetLastRun();
    seedRandom(options.seed);
    // The answers have to be in place before launch(), or the game could ask for them too early.
    // The banner takes a tenth of the window's height, such as 64 of 640.
    if (options.ads) {
        java().answers["bannerHeight"] = std::to_string(static_cast<int>(options.window.height / 10));
        java().answers["isIconLoaded"] = "YES";
        OrbenzaOnRewardADLoaded();
    }
    application().launch();
    runtime().update(0s);
}

Player::~Player() {
    // Runs before Machine is taken down, so the view and the files can still be asked. Landmark
    // faults are reported even when warnings are expected; only the files' faults are then passed
    // over.
    for (const std::string& fault : landmarks_.faults())
        ADD_FAILURE() << "level " << level_ << " at " << nameOf(view().windowSize()) << ": " << fault;
    if (warningsExpected_) return;
    for (const std::string& fault : files().faults()) ADD_FAILURE() << fault;
}

void Player::openMap() {
    waitUntil(isIn<MainScreen>);
    wait(2.6s);
    tap(all("MS_Play.png").at(0));
    waitUntil(isIn<LevelScreen>);
    wait(1.1s);
}

void Player::enterLevel(int level) {
    if (!isIn<LevelScreen>()) openMap();
    // Levels count from 1, markers from 0. at() throws if the map has no such marker.
    const Sprite* marker = all("SettingItem1.png").at(level - 1);
    const Point middle = view().visibleSize().middle();
    for (int drags = 0; drags < 20; ++drags) {
        // Brings the marker within 200 units of the middle, by at most 300 a drag. For a marker
        // 500 above, the finger first goes down by 300; if the map follows it fully, 200 are left,
        // which is not yet below the limit, so one more drag is made.
        const float away = boxInScene(marker).middle().y - middle.y;
        if (std::abs(away) < 200) break;
        press(middle);
        dragTo(middle - Point{0, std::clamp(away, -300.F, 300.F)}, 3);
        wait(0.4s);
        lift();
    }
    tap(marker);
    // Set before the wait, so that faults reported later name the level even if it does not start.
    level_ = level;
    if (!waitUntil([] { return !isIn<LevelScreen>(); }, 2s))
        throw std::runtime_error("the map does not start the level");
}

void Player::frame() {
    if (beforeFrame) beforeFrame();
    runtime().animating() ? runtime().update(frameTime) : runtime().idle();
    // The clock goes on even when the game is idle, or a wait would never end then.
    now_ += frameTime;
    // Looks after the update but before the test's hook, so that the hook finds this frame's
    // landmarks already noted.
    landmarks_.look();
    if (afterFrame) afterFrame();
}

void Player::wait(Time time) {
    // Rounds up to whole frames, so any time above zero takes at least one.
    for (const Time end = now_ + time; now_ < end;) frame();
}

bool Player::waitUntil(const std::function<bool()>& condition, Time limit) {
    // The condition is tested before the first frame and after each one, the last included. On
    // success the game stands at the very frame in which it came true.
    for (const Time end = now_ + limit; !condition(); frame())
        if (now_ >= end) return false;
    return true;
}

void Player::send(TouchPhase phase, Point at) {
    const Point pixel = view().toPixels(at);
    EXPECT_TRUE(view().picture().contains(pixel)) << "a touch outside the window, at " << at.x << ", " << at.y;
    // The finger's state is set before the frame runs, so hooks called in that frame see the new
    // touch.
    finger_ = at;
    touching_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    input().touch(phase, 0, pixel);
    frame();
}

void Player::press(Point at) {
    // There is only one finger: a touch that is still down is ended first, which costs a frame of
    // its own.
    lift();
    send(TouchPhase::Began, at);
}

void Player::moveTo(Point to) { send(TouchPhase::Moved, to); }

void Player::dragTo(Point to, int moves) {
    // A copy, because each move changes finger_. Steps are measured from this fixed start, so 0 to
    // 300 in 3 moves goes to 100, 200 and 300 and ends on the target.
    const Point from = finger_;
    for (int move = 1; move <= moves; ++move)
        moveTo(lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
}

int Player::rub(Point at, int moves, const std::function<bool()>& done) {
    int made = 0;
    // Swings 2 units to either side, so that each move really changes the finger's place. The
    // finger should be down already, as no press is sent. A result below `moves` means that `done`
    // came true.
    for (; made < moves && !done(); ++made) moveTo(inWindow(at + Point{made % 2 == 0 ? 2 : -2, 0}));
    return made;
}

void Player::lift() {
    // Without a touch this sends nothing and no frame passes.
    if (touching_) send(TouchPhase::Ended, finger_);
}

void Player::cancelTouch() {
    if (touching_) send(TouchPhase::Cancelled, finger_);
}

void Player::tap(Point at) {
    press(at);
    lift();
}

void Player::carry(Point from, Point to, int moves) {
    press(from);
    dragTo(to, moves);
    lift();
}

void Player::pressKey(int key) {
    // Only the release is sent, with no key press before it.
    input().keyReleased(key);
    frame();
}

std::vector<Sprite*> Player::all(std::string_view picture) {
    std::vector<Sprite*> found;
    collect(*scenes().running(), picture, found);
    return found;
}

std::vector<Sprite*> Player::allSeen(std::string_view picture) {
    std::vector<Sprite*> found = all(picture);
    // Takes out what all() finds but the window does not show; the rest keeps its order.
    std::erase_if(found, std::not_fn(isSeen));
    return found;
}

Sprite* Player::seen(std::string_view picture) {
    const std::vector<Sprite*> found = allSeen(picture);
    return found.empty() ? nullptr : found.front();
}

Sprite* Player::ready(std::string_view picture) {
    for (Sprite* sprite : allSeen(picture))
        if (sprite->opacity() == Ready) return sprite;
    return nullptr;
}

Point Player::where(const Node* node) {
    // Lookups such as seen() give null when they find nothing, and this turns that into a clear
    // error at the point of use.
    if (!node) throw std::runtime_error("the player aims at something that is not there");
    // Aims at the middle of the part that shows. A sprite from -100 to 100 in a window that starts
    // at 0 is touched at 50, not on the edge at 0.
    return shownBox(node).empty() ? boxInScene(node).middle() : shownBox(node).middle();
}

std::optional<Point> Player::tipOf(const Sprite* hint) {
    // From the middle of each picture, as it is drawn. A tapping hand's fingertip moves by 10 units between its two
    // pictures; it is taken halfway, so that it does not matter which of them shows.
    static const std::map<std::string, Point, std::less<>> kTips{{"head_click1.png", {-17, 26}},
                                                                 {"head_click2.png", {-17, 26}},
                                                                 {"Common_hand.png", {-8, 26}},
                                                                 {"common_ArrowIndication.png", {0, -51}},
                                                                 {"round_Indicator.png", {0, 0}}};
    const auto tip = kTips.find(hint->picture());
    // No tip means that the sprite is no hint; Landmarks::note() uses this to tell hints from
    // things.
    if (tip == kTips.end()) return std::nullopt;
    // A mirrored picture has its tip on the other side: a tapping hand flipped in x points at 17,
    // 26 from its middle.
    const Point mirrored{hint->flippedX() ? -tip->second.x : tip->second.x,
                         hint->flippedY() ? -tip->second.y : tip->second.y};
    return hint->toScene()(hint->middle() + mirrored);
}

std::vector<Sprite*> Player::hintsSeen() {
    std::vector<Sprite*> hints;
    for (const std::string_view picture :
         {"head_click%d.png", "Common_hand.png", "common_ArrowIndication.png", "round_Indicator.png"})
        std::ranges::copy(allSeen(picture), std::back_inserter(hints));
    return hints;
}

std::pair<Point, Point> Player::watchGlide(const Sprite* hand) {
    // The hand must show one of the pictures that tipOf() knows, as its answer is used unchecked.
    const auto fingertip = [hand] { return *tipOf(hand); };
    Point before = fingertip(), after = before;
    // The first jump may be the hand's coming, so the second is measured.
    for (int jump = 0; jump < 2; ++jump)
        waitUntil(
            [&] {
                // Compares the tips of two frames in a row, so a normal step of the glide must
                // stay within 10 units or it would pass for a jump.
                before = std::exchange(after, fingertip());
                return distance(before, after) > 10;
            },
            2s);
    // After the jump back the hand is at its start, and just before it was at its end, hence this
    // order. If no jump comes in time, these are merely its last two places.
    return {after, before};
}

Rect Player::boxInScene(const Node* node) { return node->toScene().around({{}, node->size()}); }

bool Player::coversWindow(const Node* node) {
    const Rect box = boxInScene(node), window = windowBox();
    return box.left() <= window.left() && box.bottom() <= window.bottom() && box.right() >= window.right() &&
           box.top() >= window.top();
}

Point Player::inWindow(Point point) {
    const Rect window = windowBox();
    // Stays one unit inside each edge, so that send() does not report the touch as outside the
    // window.
    return {std::clamp(point.x, window.left() + 1, window.right() - 1),
            std::clamp(point.y, window.bottom() + 1, window.top() - 1)};
}

int Player::timesPlayed(std::string_view sound) const {
    // Takes a pattern with "%d" as well, while isLooping() wants the exact file name.
    return static_cast<int>(
        std::ranges::count_if(audio().played, [&](const auto& each) { return matches(sound, each); }));
}

bool Player::isLooping(std::string_view sound) const {
    return std::ranges::any_of(audio().looping, [&](const auto& each) { return each.second == sound; });
}

// Compares the whole text with its arguments, as in "logEvent(EatViewEnd)".
int Player::timesCalled(std::string_view call) { return static_cast<int>(std::ranges::count(java().calls, call)); }

void Player::shot(const std::string& name) {
    // A name is taken once, at its first call. Without a folder it returns before the name is
    // stored.
    if (shotFolder_.empty() || !shots_.insert(name).second) return;
    std::filesystem::create_directories(shotFolder_);
    // The size already includes this shot, so numbers start at 01 and the files sort in the order
    // in which they were taken up to 99.
    const std::string number = (shots_.size() < 10 ? "0" : "") + std::to_string(shots_.size());
    writeFile(shotFolder_ + "/" + number + "-" + name + ".png", encodePng(screen()));
}

}  // namespace farm
