/*
 * Carries ad requests to the Java ad bridge and brings news of rewarded videos back. Requests go
 * out through tell(), and questions through ask(), whose text answers become a bool or a number
 * here. News comes in through the mailbox, and the post calls whichever listener is registered by
 * then.
 */
#include "platform/orbenza.h"

#include <sstream>

#include "engine/core/mailbox.h"
#include "engine/core/view.h"
#include "platform/java.h"
#include "shared/globals.h"

namespace farm {
namespace {

void tell(const char* method, std::initializer_list<Java::Argument> arguments = {}) {
    java().call(Java::kAdBridge, method, arguments);
}

std::string ask(const char* method) { return java().askString(Java::kAdBridge, method); }

/// The listener is looked up only on arrival, when the level that registered may be gone.
void forward(void (OrbenzaRewardListener::*news)()) {
    mailbox::post([news] {
        if (orbenzaRewardListener) (orbenzaRewardListener->*news)();
    });
}

}  // namespace

// Only the exact text YES counts, so the "" of a failed call reads as not loaded.
bool Orbenza::isIconADLoaded() { return ask("isIconLoaded") == "YES"; }
bool Orbenza::isInterstitalADLoaded() { return ask("isLoadinterstitialAd") == "YES"; }

int Orbenza::getBannerHeight() {
    // An empty answer extracts nothing, and the height then stays at this 0.
    int height = 0;
    std::istringstream(ask("bannerHeight")) >> height;
    return height;
}

void Orbenza::showBannerAdsTop() { tell("bannerAdTop"); }
void Orbenza::hideBannerAds() { tell("hideBanner"); }
void Orbenza::showInterstitialAds() { tell("interstitialAd"); }
void Orbenza::showRectangleBanner(rectangleBannerPostion position) {
    tell("showRectangleBanner", {static_cast<int>(position)});
}
void Orbenza::hideRectangleBanner() { tell("rectangleBannerHide"); }
void Orbenza::showMoreApps() { tell("moreApps"); }
void Orbenza::showRewardAds() { tell("RewardVideoAD"); }

void Orbenza::showIconAd(float x, float y, float width, float height) {
    // (x, y) is the centre but Rect starts at a corner: a 40 by 20 box at (100, 50) starts at (80,
    // 40).
    const Rect box = view().toPixels(Rect{{x - width / 2, y - height / 2}, {width, height}});
    tell("showIconAd", {static_cast<int>(box.origin.x), static_cast<int>(box.origin.y),
                        static_cast<int>(box.size.width), static_cast<int>(box.size.height)});
}

void Orbenza::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Orbenza::setOrbenzaRewardListener(OrbenzaRewardListener* listener) { orbenzaRewardListener = listener; }
void Orbenza::removeOrbenzaRewardListener() { orbenzaRewardListener = nullptr; }

void OrbenzaOnRewardADLoaded() {
    // Posted apart from the listener's news, so LockManage is set even when no listener is
    // registered.
    mailbox::post([] { LockManage = true; });
    forward(&OrbenzaRewardListener::onRewardAdLoaded);
}

void OrbenzaOnRewardAdFailedToLoad() { forward(&OrbenzaRewardListener::onRewardAdFailedToLoad); }
void OrbenzaOnUserEarnedReward() { forward(&OrbenzaRewardListener::onUserEarnedReward); }

}  // namespace farm
