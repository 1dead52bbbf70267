#pragma once

#include "engine/widgets/button.h"
#include "levels/kit/level_frame.h"
#include "platform/orbenza.h"

namespace farm {

/// A level's video locks: the badges on its thumbnails, and the offer of a video that frees a group of them for good.
class RewardPopup final : private OrbenzaRewardListener {
public:
    /// `unlockKeys` names the stored count of each group's rewards, with "%d" for the group.
    RewardPopup(LevelFrame& frame, std::string unlockKeys);
    ~RewardPopup();
    RewardPopup(const RewardPopup&) = delete;
    RewardPopup& operator=(const RewardPopup&) = delete;

    /// Makes `group` the one on offer, and shows its badges if a video has loaded and it has not been freed yet.
    void lock(int group, std::vector<Sprite*> badges);
    void open();

private:
    void OnButtonClickVideoAd(const Button& sender, TouchPhase phase);
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override;
    std::string key() const { return numbered(unlockKeys_, rewardGroup_); }

    std::string unlockKeys_;
    int rewardGroup_ = 0;
    std::vector<Sprite*> lockBadges_;
    Node* rewardGuard_;  // the buttons do nothing while it is busy
    Button* rewardBlocker_;
    Layer* rewardPopup_;
};

}  // namespace farm
