#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "platform/orbenza.h"

namespace farm {

/// Registered for its life. It must be called on the thread that made it.
class RewardCounter final : private OrbenzaRewardListener {
public:
    RewardCounter() { Orbenza::setOrbenzaRewardListener(this); }
    ~RewardCounter() { Orbenza::removeOrbenzaRewardListener(); }

    int earned = 0;

private:
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override {
        EXPECT_EQ(std::this_thread::get_id(), home_);
        ++earned;
    }

    std::thread::id home_ = std::this_thread::get_id();
};

}  // namespace farm
