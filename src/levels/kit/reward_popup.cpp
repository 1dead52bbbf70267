/*
 * Offers a video in exchange for unlocking a group of thumbnails. lock() names the group and its
 * badges, open() brings the card in, and either button sends it away; the watch button also
 * registers this object as listener and starts the ad. The reward then raises the group's stored
 * count, which lock() reads the next time.
 */
#include "levels/kit/reward_popup.h"

#include "engine/storage/store.h"

namespace farm {
namespace {

// Ten times the coordinates that open() uses, so it lies far outside the picture.
constexpr Point kBlockerParked{5120, 3840};
constexpr int kWatch = 1;
constexpr int kClose = 2;

// The jump has no displacement: it rises by 100 and lands where it began.
Action hopToScale(Time duration, float scale) { return together(scaleTo(duration, scale), jumpBy(duration, {}, 100)); }

}  // namespace

RewardPopup::RewardPopup(LevelFrame& frame, std::string unlockKeys)
    : unlockKeys_(std::move(unlockKeys)),
      rewardGuard_(frame.level()->add<Node>()),
      rewardBlocker_(frame.level()->add<Button>("Transprant.png", kBlockerParked,
                                                {.z = 1000,
                                                 .scale = {kVeilScale * factors1024().x, kVeilScale * factors1024().y},
                                                 .opacity = 0,
                                                 .globalZ = 8})),
      rewardPopup_(frame.level()->add<Layer>({}, {.z = 1000, .scale = 0, .globalZ = 10})) {
    // The layer stands at the window's corner and hops in about the window's middle, where the card is centred.
    rewardPopup_->add<Sprite>("KV_item_pop_up.png", inScene(screenSize.middle()), {.scale = factors1024()});
    const auto addButton = [this](const char* picture, Point at, int tag) {
        auto* button = rewardPopup_->add<Button>(picture, at, {.scale = factors1024()});
        button->setTag(tag);
        button->setHandler([this](const Button& sender, TouchPhase phase) { OnButtonClickVideoAd(sender, phase); });
        return button;
    };
    addButton("KV_watch.png", inScene(561, 173), kWatch)->run(pulse(0.9 * kScale1024, kScale1024));
    addButton("KV_close_btn.png", inScene(781, 478), kClose);
}

RewardPopup::~RewardPopup() {
    // The listener is shared by the whole program, so it is removed only if it is this one.
    if (orbenzaRewardListener == this) Orbenza::removeOrbenzaRewardListener();
}

void RewardPopup::lock(int group, std::vector<Sprite*> badges) {
    // Must come before the loop, because key() is built from rewardGroup_.
    rewardGroup_ = group;
    lockBadges_ = std::move(badges);
    for (Sprite* badge : lockBadges_) badge->setVisible(LockManage && store().getInt(key()) == 0);
}

void RewardPopup::open() {
    rewardBlocker_->setPosition({512, 384});
    rewardBlocker_->run(fadeTo(0.2s, 255));
    // Waits until the blocker has faded in, and is at full size after 0.5 s.
    rewardPopup_->run(delay(0.2s), hopToScale(0.3s, 1));
}

void RewardPopup::OnButtonClickVideoAd(const Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || rewardGuard_->busy()) return;
    // For a second after an accepted press both buttons are deaf, so one offer cannot start two
    // videos.
    rewardGuard_->run(delay(1s));
    rewardBlocker_->run(delay(0.2s), fadeTo(0.1s, 0), place(kBlockerParked));
    rewardPopup_->run(hopToScale(0.2s, 0));
    if (sender.tag() != kWatch) return;
    // Registered before the ad is shown, so that its reward finds a listener.
    Orbenza::setOrbenzaRewardListener(this);
    Orbenza::showRewardAds();
}

void RewardPopup::onUserEarnedReward() {
    // Credits the group of the latest lock(); a count going from 0 to 1 keeps its badges hidden
    // from then on.
    store().setInt(key(), store().getInt(key()) + 1);
    for (Sprite* badge : lockBadges_) badge->hide();
    Orbenza::removeOrbenzaRewardListener();
}

}  // namespace farm
