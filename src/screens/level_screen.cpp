/*
 * Shows the scrolling level map and starts the level that the child taps. init() builds the fixed
 * buttons and the map, then arrive() sets the scroll position and wakes the markers. Buttons
 * answer the press and levels the release, but neither does while busyLock_ has an action running;
 * rolling in, going home and choosing all use that to shut out further taps. Choosing leaves the
 * level and the scroll offset in globals, and ReplaceScene() hands over to startChosenLevel().
 */
#include "screens/level_screen.h"

#include "platform/analytics.h"
#include "platform/orbenza.h"
#include "screens/level_table.h"
#include "screens/main_screen.h"
#include "screens/map_vignettes.h"
#include "screens/promotions.h"
#include "shared/layout.h"
#include "shared/motions.h"
#include "shared/sound.h"

namespace farm {
namespace {

// A marker's and the home button's opacity say whether they answer a tap.
constexpr int kReady = 255;
// One step below kReady, too little to see, so the two states look alike and only the comparison
// tells them apart.
constexpr int kInert = 254;

// One level's two places in map coordinates: the unseen marker and the numbered board. Levels 7
// and 8 replace the marker's scale of 3 with {5, 3}.
struct Signpost {
    Point marker;
    Point board;
    Scale markerScale = 3;
};

// Level n is entry n - 1. addSignposts() fills markers_ and boards_ in this order, and the touch
// code indexes them the same way, so entries must stay sorted by level.
constexpr std::array<Signpost, kLevelCount> kSignposts{{{{963, 530}, {755, 413}},
                                                        {{513, 742}, {424, 632}},
                                                        {{1001, 922}, {780, 881}},
                                                        {{551, 1163}, {744, 1045}},
                                                        {{1008, 1401}, {983, 1240}},
                                                        {{456, 1710}, {434, 1427}},
                                                        {{1003, 2016}, {794, 1888}, {5, 3}},
                                                        {{428, 2300}, {457, 2087}, {5, 3}},
                                                        {{1041, 2740}, {849, 2608}},
                                                        {{512, 2835}, {363, 2674}}}};

/// The map's pictures reach this far past its 1500 units on either side, for windows wider than 21:9.
constexpr float kBleed = 40;

constexpr Point kTrees[]{{768, 233},   {986, 143},  {1218, 247},  {84, 365},    {122, 777},  {1272, 710}, {220, 1244},
                         {1202, 1154}, {92, 1573},  {1396, 1519}, {1328, 1787}, {416, 1916}, {52, 1955},  {200, 2494},
                         {1248, 2443}, {378, 3002}, {826, 2912},  {1298, 2870}, {328, 3404}, {1184, 3359}};

}  // namespace

void LevelScreen::init() {
    analytics::SetCurrentScreen("LevelScreen");
    analytics::LogEvent("LevelScreen");
    Orbenza::hideBannerAds();
    Orbenza::hideIconAd();
    textures().clear();

    // The layer itself stands at centredOrigin(), so each button takes that off its corner
    // position to land where atEdges() says.
    buttons_ = add<Layer>(centredOrigin(), {.z = 2});
    // The buttons hang from the top left corner, above the map, and the icon ad stays in the column below them.
    home_ = buttons_->add<Sprite>("HomeBtn.png", atEdges(55, 584) - centredOrigin(), {.z = 5});
    more_ = buttons_->add<Sprite>("more.png", atEdges(165, 584) - centredOrigin(), {.z = 5, .scale = kScale1024 * 1.3});
    more_->run(pulse(1.2, 1.3));
    addIconAd(this, atEdges(80, 220), atEdges(80, 220));
    channel_ = addChannelButton(this, atEdges(80 * factors1024().x, 80 * factors1024().y), kScale1024);

    // The map must come first: the vignettes, signposts and sparkle hang on map_, and arrive()
    // uses the scroll view, the lock and the markers.
    addMap();
    addVignettes(map_);
    addSignposts();
    arrive();
    if (countViewDone == 5) countViewDone = 0;
    sparkle_ = map_->add<ParticleSystem>("ToolCompleteParticle.plist", {320, 1100}, {.z = 10});
    sparkle_->stop();
    input().setEnabled(true);
}

void LevelScreen::addMap() {
    auto* window = add<Sprite>("ls_DummyBg.png", inScene(kMiddle));
    const std::vector<std::string> tiles = series("LS_BG_%d.png", 1, 4);
    float height = 0;
    // Summed before the tiles are placed, because the scroll view is given its content size when
    // it is made.
    for (const std::string& tile : tiles) height += textures().load(tile)->size().height;

    scroll_ = window->add(std::make_shared<ScrollView>(ScrollView::Direction::Vertical, window->size(),
                                                       Size{window->size().width, height - 300}));
    scroll_->setBounces(false);
    scroll_->setTouchEnabled(false);
    map_ = scroll_->content()->add<Node>({kBleed, 0});
    float bottom = 0;
    for (const std::string& picture : tiles) {
        auto* tile = map_->add<Sprite>(picture);
        // Taking off kBleed undoes the shift of map_, so the tile starts at the content's left
        // edge while map coordinates start 40 units in. Tiles stack upwards, each raised by the
        // heights of those before it.
        tile->setPosition({tile->middle().x - kBleed, bottom + window->middle().y});
        bottom += tile->size().height;
        // The first tile doubles as the lock. Run no other action on it: a lasting animation there
        // would keep busy() true and block every tap.
        if (!busyLock_) busyLock_ = tile;
    }
    scroll_->setOffset(scroll_->farOffset());  // the top of the map
}

void LevelScreen::addSignposts() {
    const Setup standing{.z = 1, .anchor = {{0.5, 0.1}}};
    for (const Signpost& post : kSignposts)
        markers_.push_back(map_->add<Sprite>("SettingItem1.png", post.marker,
                                             {.z = 1, .scale = post.markerScale, .opacity = kInert, .hidden = true}));
    for (int level = 1; const Signpost& post : kSignposts) {
        boards_.push_back(map_->add<Sprite>(numbered("LS_Bord_%d.png", level), post.board, standing));
        // The delay is inside forever(), so it returns in each round: level 1 repeats every 1.2 s
        // and level 10 every 3 s, which keeps the boards out of step.
        boards_.back()->run(forever(delay(0.2s * level), backOut(scaleTo(0.5s, 1.1)), backIn(scaleTo(0.5s, 1))));
        ++level;
    }
    map_->add<Sprite>("LS_Main_Board.png", {266, 278}, {.z = 1});
    for (const Point tree : kTrees) map_->add<Sprite>("LS_Tree.png", tree, standing);
}

void LevelScreen::arrive() {
    const auto ready = [this] {
        scroll_->setTouchEnabled(true);
        for (Sprite* marker : markers_) marker->setOpacity(kReady);
    };
    // When the flag is not set, the map goes to the offset that choose() stored, in scroll units
    // and not a percentage, and answers at once.
    if (!IscomeFromMS) {
        scroll_->setOffset({0, static_cast<float>(scroll_percentage_store)});
        return ready();
    }
    // Coming from the menu, the child sees the whole way roll by, down to level 1.
    IscomeFromMS = false;
    scroll_->setOffset(scroll_->farOffset());
    // Running on busyLock_, the chain itself turns taps away. The roll takes 1 s and the markers
    // wake at 1.05 s, once it is over.
    busyLock_->run(call([this] { scroll_->scrollTo(1s, {0, 0}); }), delay(1.05s), call(ready));
}

bool LevelScreen::onTouchesBegan(const Touch& touch) {
    if (busyLock_->busy()) return false;  // Nor does its release count, however late that comes.
    if (home_->contains(touch) && home_->opacity() == kReady)
        goHome();
    else if (more_->contains(touch))
        openMoreApps("genral_click.mp3");
    else if (channel_->contains(touch))
        openChannel("LevelScreenYoutubeClick");
    return true;
}

void LevelScreen::onTouchesEnded(const Touch& touch) {
    if (busyLock_->busy() || !isTap(touch, *this) || !scroll_->shows(touch)) return;
    const auto ready = [this](int level) { return markers_[level - 1]->opacity() == kReady; };
    // All markers are tried before any board, so where one level's board covers another's marker,
    // the marker wins. The marker's opacity decides for its board as well.
    for (int level = 1; level <= kLevelCount; ++level)
        if (markers_[level - 1]->contains(touch) && ready(level)) return choose(level);
    // The numbered board is what a child aims at, and most of them stand beside their marker.
    for (int level = 1; level <= kLevelCount; ++level)
        if (boards_[level - 1]->contains(touch) && ready(level)) return choose(level);
}

void LevelScreen::goHome() {
    tapSound();
    busyLock_->run(delay(2s));
    scroll_->setTouchEnabled(false);
    home_->setOpacity(kInert);
    home_->run(press(0.3s), call([] { scenes().replace(MainScreen::createScene()); }));
}

void LevelScreen::choose(int level) {
    // The lock of 2 s outlasts the 1 s wait before ReplaceScene(), so a second tap cannot change
    // WhichLevel in between.
    busyLock_->run(delay(2s));
    sparkle_->setPosition(markers_[level - 1]->position());
    sparkle_->restart();
    WhichLevel = level;
    scroll_->setTouchEnabled(false);
    // Cut to a whole number: an offset of 1234.7 is kept as 1234, and arrive() puts the map back
    // there.
    scroll_percentage_store = static_cast<int>(scroll_->offset().y);
    audio().playEffect("particle 1.mp3");
    buttons_->run(scaleTo(1s, 1), call(ReplaceScene));  // at that scale already: a wait
}

// Static, so the action in choose() needs no pointer to the screen.
void LevelScreen::ReplaceScene() {
    Orbenza::showInterstitialAds();
    Orbenza::showBannerAdsTop();
    Orbenza::hideIconAd();
    startChosenLevel();
}

}  // namespace farm
