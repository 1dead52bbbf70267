#pragma once

#include "levels/kit/activity.h"
#include "levels/kit/setting_panel.h"

namespace farm {

/// What every level has around its steps: the panel, the game layer, the busy lock, the hit point, the rewards for a
/// step and for the level, and the way of a touch to whoever it is for. The level owns it and passes it to its steps.
class LevelFrame {
public:
    /// Squeezes the level under the banner and adds the panel and the game layer.
    explicit LevelFrame(Layer& level);

    /// Tells analytics that the level has begun, and notes the event for its end: the name and "End" unless given.
    void announce(const std::string& screenName, const std::string& endEvent = {});

    Layer* level() const { return &level_; }
    Layer* game() const { return gameLayer_; }

    // Building. Each level calls these where its own order of drawing has them.

    /// A background of one screen, which is the busy lock and holds the first 2.5 s.
    void addBackground(std::string_view picture);
    /// A background of two by two tiles, of which the first is the busy lock and holds the first 1.2 s.
    void addTiles(std::string_view pictures);
    /// The unseen box that follows the working end of whatever is in hand.
    void addHitPoint(Node* parent);
    void addSparkle(Node* parent);
    /// The level end's confetti, on the level above its panel so that it falls in front of the complete popup. It waits
    /// as far above the window's top edge as on the design, over the middle of the window, so that it is out of sight
    /// until it falls and takes as long to come in at every shape.
    void addConfetti();
    /// The black strip that hangs below the bottom edge.
    void addBottomStrip();

    // The busy lock: no touch counts while it runs an action.

    Node* busyLock() const { return busyLock_; }
    bool busy() const { return busyLock_->busy(); }
    void hold(Time time) { busyLock_->run(delay(time)); }
    void hold(Time time, std::function<void()> then) { busyLock_->run(delay(time), call(std::move(then))); }

    Sprite* hitPoint() const { return hitPoint_; }
    /// For sounds of rubbing, which all share one throttle: a delay on the hit point. Returns whether it played.
    bool playAtMostEvery(Time interval, std::string_view effect);

    // Rewards.

    /// A sparkle at `position`, in the space that the sparkle was added to; or the level end.
    void Tool_Complete_Particle(Point position, bool levelEnd);
    void sparkle(Point position) { Tool_Complete_Particle(position, false); }
    /// A sparkle at `offset` from `thing`'s position, in the units of its parent: on it, whatever layer it lives in.
    void sparkle(const Node& thing, Point offset = {}) { sparkle(beside(thing, offset, *stepParticle_->parent())); }
    /// For a level that zooms while it sparkles: the stars move with the view.
    void pinSparkleToScene() { stepParticle_->setGrouped(true); }
    void praise() { settingPanel_->play_vocal(); }
    /// A sparkle, and praise.
    void celebrate(Point position) {
        sparkle(position);
        praise();
    }
    void celebrate(const Node& thing, Point offset = {}) {
        sparkle(thing, offset);
        praise();
    }
    /// The level end, after which the gear menu folds out.
    void endLevel();

    // Input.

    /// These hear every touch, in this order, while no popup is open.
    void setActivities(std::vector<Activity*> activities) { activities_ = std::move(activities); }
    /// These hear the touches in their place, while there are any: an open popup and its parts.
    void setOpenPopup(std::vector<Activity*> activities) { openPopup_ = std::move(activities); }

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch) { dispatch(&Activity::touchMoved, touch); }
    /// Also for a touch that was cut off, which ends as a lifted one.
    void touchEnded(const Touch& touch) { dispatch(&Activity::touchEnded, touch); }
    static void keyReleased(int key);

private:
    void dispatch(void (Activity::*handler)(const Touch&), const Touch& touch);

    Layer& level_;
    SettingPanel* settingPanel_;
    Layer* gameLayer_;
    Node* busyLock_ = nullptr;
    Sprite* hitPoint_ = nullptr;
    ParticleSystem* stepParticle_ = nullptr;
    ParticleSystem* levelConfetti_ = nullptr;
    std::string endEvent_;
    std::vector<Activity*> activities_;
    std::vector<Activity*> openPopup_;
};

/// A running particle system at the scale that all of the levels' have.
ParticleSystem* addParticles(Node* parent, std::string_view file, Point at, int z = 0);
/// The same, waiting for its `restart`.
ParticleSystem* addStoppedParticles(Node* parent, std::string_view file, Point at, int z = 0);

}  // namespace farm
