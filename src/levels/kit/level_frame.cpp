/*
 * Carries the services that a level's steps share: routing of touches, the lock that blocks them,
 * sounds, rewards and the reports to analytics. Several parts start as null and come from the
 * `add` methods, so a level must add its background before any touch or `hold`, and the hit point,
 * sparkle and confetti before they are used.
 */
#include "levels/kit/level_frame.h"

#include "platform/analytics.h"
#include "platform/native_bridge.h"
#include "shared/game_application.h"

namespace farm {
namespace {

/// Keeps `node` clear of the top banner for as long as its actions run.
void viewScale(Node& node) {
    GameApplication::GetBannerHeight(node);
    // Measures again every second, so a banner that changes its height later is also allowed for.
    // The action belongs to the node it refers to; stopping the level's actions would end it.
    node.run(forever(delay(1s), call([&node] { GameApplication::GetBannerHeight(node); })));
}

}  // namespace

LevelFrame::LevelFrame(Layer& level)
    : level_(level),
      settingPanel_(level.add(SettingPanel::create(), {}, {.z = 20})),
      gameLayer_(level.add<Layer>(centredOrigin())) {
    viewScale(level);
}

void LevelFrame::announce(const std::string& screenName, const std::string& endEvent) {
    analytics::SetCurrentScreen(screenName);
    analytics::LogEvent(screenName + "Start");
    // For the name "Barn" the events are "BarnStart" and "BarnEnd", unless the caller names
    // another end.
    endEvent_ = endEvent.empty() ? screenName + "End" : endEvent;
    exitName = screenName + "Exit";
    nextName = screenName + "Next";
}

void LevelFrame::addBackground(std::string_view picture) {
    busyLock_ = gameLayer_->add<Sprite>(picture, kMiddle);
    hold(2.5s);
}

void LevelFrame::addTiles(std::string_view pictures) {
    busyLock_ = gameLayer_->add<Sprite>(numbered(pictures, 1), kMiddle);
    // The first tile sits in the middle and gives the step for the others: 2 to its right, 3 below
    // it and 4 diagonally below. All four must therefore be of one size.
    const Size tile = busyLock_->size();
    gameLayer_->add<Sprite>(numbered(pictures, 2), kMiddle + Point{tile.width, 0});
    gameLayer_->add<Sprite>(numbered(pictures, 3), kMiddle + Point{0, -tile.height});
    gameLayer_->add<Sprite>(numbered(pictures, 4), kMiddle + Point{tile.width, -tile.height});
    hold(1.2s);
}

void LevelFrame::addHitPoint(Node* parent) { hitPoint_ = addHitBox(parent); }

void LevelFrame::addSparkle(Node* parent) {
    stepParticle_ = addStoppedParticles(parent, "ToolCompleteParticle.plist", {320, 550}, 30);
    stepParticle_->setGlobalZ(15);
}

void LevelFrame::addConfetti() {
    const Point design = isPortrait() ? Point{320, 1068} : Point{568, 820};
    levelConfetti_ =
        addStoppedParticles(&level_, "fullscreenconfeti.plist", {centredOrigin().x + design.x, atEdges(design).y}, 30);
}

void LevelFrame::addBottomStrip() {
    level_.add<Sprite>("DDBlack_Part.png", atEdges(568, 0), {.z = 50, .anchor = {{0.5, 1}}, .globalZ = 5});
}

bool LevelFrame::playAtMostEvery(Time interval, std::string_view effect) {
    // The delay itself is the timer. Any other action on the hit point would also silence these
    // sounds until it ends.
    if (hitPoint_->busy()) return false;
    hitPoint_->run(delay(interval));
    audio().playEffect(effect);
    return true;
}

// The level end returns early, so it plays no step sparkle and ignores `position`.
void LevelFrame::Tool_Complete_Particle(Point position, bool levelEnd) {
    if (levelEnd) {
        analytics::LogEvent(endEvent_);
        ++countViewDone;
        NativeBridge::SetUserDefaultBool(numbered("LevelComplate_%d", WhichLevel), true);
        audio().playEffect("cheer.mp3");
        levelConfetti_->restart();
        settingPanel_->ViewCompltePopupEnte();
        return;
    }
    constexpr std::array kChimes{"PARTICLE1.mp3", "SparkleSFX_1.mp3", "SparkleSFX_2.mp3", "BoxShow.mp3",
                                 "spa_glitter.mp3"};
    // The draw of 1 to 5 becomes an index of 0 to 4, so the range must change along with the list.
    audio().playEffect(kChimes[randomInt(1, 5) - 1]);
    stepParticle_->setPosition(position);
    stepParticle_->restart();
}

void LevelFrame::endLevel() {
    Tool_Complete_Particle({}, true);
    settingPanel_->OpenSettingPanel();
}

bool LevelFrame::touchBegan(const Touch& touch) {
    dispatch(&Activity::touchBegan, touch);
    return true;
}

// Touches that come while the lock is busy are dropped, not queued, so an activity may hear a
// beginning without its end. The list is chosen once per touch: if the second of three steps opens
// a popup, the third does not hear that touch and the popup hears only the next one.
void LevelFrame::dispatch(void (Activity::*handler)(const Touch&), const Touch& touch) {
    if (busy()) return;
    const bool inPopup = !openPopup_.empty();
    for (Activity* activity : inPopup ? openPopup_ : activities_) {
        (activity->*handler)(touch);
        if (!inPopup && !openPopup_.empty()) return;  // One touch must not open two popups.
    }
}

void LevelFrame::keyReleased(int key) {
    if (key == kBackKey) NativeBridge::getInstance().ExitGame();
}

ParticleSystem* addParticles(Node* parent, std::string_view file, Point at, int z) {
    return parent->add<ParticleSystem>(file, at, {.z = z, .scale = kScale1024});
}

ParticleSystem* addStoppedParticles(Node* parent, std::string_view file, Point at, int z) {
    ParticleSystem* particles = addParticles(parent, file, at, z);
    // A new system is already emitting, so it is stopped here until someone restarts it.
    particles->stop();
    return particles;
}

}  // namespace farm
