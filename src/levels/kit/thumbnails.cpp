/*
 * Shows numbered pictures in a scroll view and turns a tap into the number of the picture chosen.
 * A strip is built rolled to its far end with touch off; `present` rolls it to the start and then
 * opens it to the finger. Locks are separate badges on top of the thumbnails, and a visible badge
 * turns a choice into a visit to the reward popup.
 */
#include "levels/kit/thumbnails.h"

#include <algorithm>

namespace farm {
namespace {

constexpr int kAlwaysFree = 2;

ScrollView* addStrip(Sprite* panel, const ThumbnailStrip::Kind& kind) {
    const float height = panel->size().height;
    auto* strip = panel->add(std::make_shared<ScrollView>(ScrollView::Direction::Horizontal, Size{650, 1.5 * height},
                                                          Size{kind.length, height}),
                             kind.inset, {.z = 20});
    // Starting at the far end gives `present` a distance to roll, since that scrolls to {0, 0}.
    // Touch stays off until then, so a finger can't interfere with the roll.
    strip->setOffset(strip->farOffset());
    strip->setTouchEnabled(false);
    return strip;
}

}  // namespace

Thumbnails::Thumbnails(LevelFrame& frame, ScrollView* scroll, const Layout& layout, RewardPopup& rewards,
                       int rewardGroup)
    : frame_(frame), scroll_(scroll), rewards_(rewards), rewardGroup_(rewardGroup) {
    // Number n lies at first + (n - 1) * step. In a strip, with 90 and a step of 180, number 3 is
    // at x = 90 + 360 = 450.
    Point at = layout.first;
    for (int number = 1; number <= layout.count; ++number, at += layout.step) {
        auto* thumbnail = scroll->content()->add<Sprite>(numbered(layout.pictures, number), at);
        thumbnails_.push_back(thumbnail);
        // Badges are made hidden, so nothing counts as locked before `applyLocks` hands them to
        // the reward popup.
        if (number > kAlwaysFree)
            lockBadges_.push_back(
                thumbnail->add<Sprite>("KV_video_bt.png", thumbnail->middle(), {.scale = kScale1024, .hidden = true}));
    }
}

void Thumbnails::setOpacity(int opacity) {
    for (Sprite* thumbnail : thumbnails_) thumbnail->setOpacity(opacity);
}

void Thumbnails::present() {
    scroll_->scrollTo(1s, {0, 0});
    // The hold outlasts the 1 s scroll by 0.05 s, so the list has stopped before it takes touches.
    frame_.hold(1.05s, [this] {
        scroll_->setTouchEnabled(true);
        setOpacity(Ready);
    });
}

std::optional<int> Thumbnails::choose(const Touch& touch) {
    if (frame_.busy() || !isTap(touch, *frame_.level()) || !scroll_->shows(touch)) return std::nullopt;
    const auto tapped = std::ranges::find_if(thumbnails_, [&](const Sprite* each) { return takes(each, touch); });
    if (tapped == thumbnails_.end()) return std::nullopt;

    const int number = static_cast<int>(tapped - thumbnails_.begin()) + 1;
    // The free thumbnails have no badge, so number 3 has the one at index 3 - 2 - 1 = 0. The first
    // test also keeps the index from going negative for 1 and 2.
    if (number > kAlwaysFree && lockBadges_[number - kAlwaysFree - 1]->visible()) {
        rewards_.open();
        return std::nullopt;
    }
    tapSound();
    // Every thumbnail is reset, not just the tapped one, so that the previous choice stops moving
    // and can be chosen again.
    for (Sprite* thumbnail : thumbnails_) {
        settle(thumbnail);
        thumbnail->setOpacity(thumbnail == *tapped ? Inert : Ready);
    }
    return number;
}

// The panel is made first and passed on, because the base class needs a scroll view that already
// sits in it.
ThumbnailStrip::ThumbnailStrip(LevelFrame& frame, Layer* popup, const Kind& kind, RewardPopup& rewards, int rewardGroup)
    : ThumbnailStrip(frame, popup->add<Sprite>("Popup_BottomPanel.png", {568, 125}), kind, rewards, rewardGroup) {}

ThumbnailStrip::ThumbnailStrip(LevelFrame& frame, Sprite* panel, const Kind& kind, RewardPopup& rewards,
                               int rewardGroup)
    : Thumbnails(frame, addStrip(panel, kind), {kind.pictures, kind.count, {90, panel->middle().y}, {180, 0}}, rewards,
                 rewardGroup) {}

std::optional<int> ThumbnailStrip::chooseAndMark(const Touch& touch) {
    const std::optional<int> number = choose(touch);
    if (!number) return number;
    Sprite* chosen = sprites()[*number - 1];
    // These run after `choose` has settled all the sprites. The pulse has no end of its own; the
    // next successful choice stops it.
    chosen->run(press(0.3s, 0.8));
    chosen->run(forever(backIn(scaleTo(0.5s, 0.9)), scaleTo(0.3s, 1), delay(1s)));
    return number;
}

}  // namespace farm
