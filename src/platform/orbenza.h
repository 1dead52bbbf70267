#pragma once

namespace farm {

/// Hears, on the engine's thread, what became of a rewarded video.
class OrbenzaRewardListener {
public:
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    ~OrbenzaRewardListener() = default;
};

/// The ad SDK on the Java side.
class Orbenza {
public:
    enum class rectangleBannerPostion { LeavePopup = 4 };

    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    /// In window pixels.
    static int getBannerHeight();

    static void showBannerAdsTop();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    /// The box is in scene units and centred on (x, y).
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
    static void showMoreApps();
    static void showRewardAds();

    /// The listener is not owned: it must remove itself before it dies.
    static void setOrbenzaRewardListener(OrbenzaRewardListener* listener);
    static void removeOrbenzaRewardListener();
};

// Called by the SDK, on any thread.
void OrbenzaOnRewardADLoaded();
void OrbenzaOnRewardAdFailedToLoad();
void OrbenzaOnUserEarnedReward();

}  // namespace farm
