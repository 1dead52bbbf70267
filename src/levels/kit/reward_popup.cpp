#include "levels/kit/reward_popup.h"

#include "engine/storage/store.h"

namespace farm {
namespace {

constexpr Point kBlockerParked{5120, 3840};
constexpr int kWatch = 1;
constexpr int kClose = 2;

Action hopToScale(Time duration, float scale) { return together(scaleTo(duration, scale), jumpBy(duration, {}, 100)); }

}  // namespace

RewardPopup::RewardPopup(LevelFrame& frame, std::string unlockKeys)
    : unlockKeys_(std::move(unlockKeys)),
      rewardGuard_(frame.level()->add<Node>()),
      blocker_(frame.level()->add<Button>("Transprant.png", kBlockerParked,
                                          {.z = 1000, .scale = factors1024(), .opacity = 0, .globalZ = 8})),
      offer_(frame.level()->add<Layer>({}, {.z = 1000, .scale = 0, .globalZ = 10})) {
    offer_->add<Sprite>("KV_item_pop_up.png", screenSize.middle(), {.scale = factors1024()});
    const auto addButton = [this](const char* picture, Point at, int tag) {
        auto* button = offer_->add<Button>(picture, at, {.scale = factors1024()});
        button->setTag(tag);
        button->setHandler([this](const Button& sender, TouchPhase phase) { OnButtonClickVideoAd(sender, phase); });
        return button;
    };
    addButton("KV_watch.png", {561, 173}, kWatch)->run(pulse(0.9 * kScale1024, kScale1024));
    addButton("KV_close_btn.png", {781, 478}, kClose);
}

RewardPopup::~RewardPopup() {
    if (orbenzaRewardListener == this) Orbenza::removeOrbenzaRewardListener();
}

void RewardPopup::lock(int group, std::vector<Sprite*> badges) {
    rewardGroup_ = group;
    badges_ = std::move(badges);
    for (Sprite* badge : badges_) badge->setVisible(LockManage && store().getInt(key()) == 0);
}

void RewardPopup::open() {
    blocker_->setPosition({512, 384});
    blocker_->run(fadeTo(0.2s, 255));
    offer_->run(delay(0.2s), hopToScale(0.3s, 1));
}

void RewardPopup::OnButtonClickVideoAd(const Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || rewardGuard_->busy()) return;
    rewardGuard_->run(delay(1s));
    blocker_->run(delay(0.2s), fadeTo(0.1s, 0), place(kBlockerParked));
    offer_->run(hopToScale(0.2s, 0));
    if (sender.tag() != kWatch) return;
    Orbenza::setOrbenzaRewardListener(this);
    Orbenza::showRewardAds();
}

void RewardPopup::onUserEarnedReward() {
    store().setInt(key(), store().getInt(key()) + 1);
    for (Sprite* badge : badges_) badge->hide();
    Orbenza::removeOrbenzaRewardListener();
}

}  // namespace farm
