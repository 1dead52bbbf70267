/*
 * Plays a loading animation of fixed length and then starts the level in WhichLevel. adIsDue()
 * picks one of two variants, and the picture's chain of actions keeps its time and ends in
 * startLevel(). The bar runs for the same time but measures no real progress; a repeating check
 * reads it to ask for a review past the half.
 */
#include "screens/loading_screen.h"

#include "engine/storage/store.h"
#include "platform/ad_sponsor.h"
#include "platform/native_bridge.h"
#include "platform/orbenza.h"
#include "screens/level_table.h"
#include "screens/promotions.h"
#include "shared/layout.h"
#include "shared/motions.h"

namespace farm {
namespace {

// menuForgottenAfter must not exceed duration, since init() waits out the difference: 3 - 2 = 1 s
// for kPlain, 4 - 1 = 3 s for kWithAd.
struct Variant {
    const char* frames;
    Time duration;
    Time menuForgottenAfter;
};
constexpr Variant kPlain{"Loading_Img_%d.png", 3s, 2s};
constexpr Variant kWithAd{"Loading_Ads_Img_%d.png", 4s, 1s};

bool adIsDue() {
    // Milliseconds cut to whole seconds, the unit in which the gap to AdCounter is held against
    // SECOND_AFTER_AD.
    AdDisplayTime = NativeBridge::getCurrentTime() / 1000;
    AdCounter = store().getInt("AdCounter");
    return !IscomeFromMS && NativeBridge::isOnline() && AdDisplayTime - AdCounter > SECOND_AFTER_AD;
}

void startLevel() {
    // Past the last level it starts over, so 11 becomes 1; startChosenLevel() would ignore 11 and
    // leave this screen standing.
    if (WhichLevel > kLevelCount) WhichLevel = 1;
    Orbenza::showBannerAdsTop();
    Orbenza::hideIconAd();
    startChosenLevel();
}

}  // namespace

void LoadingScreen::init() {
    Orbenza::hideIconAd();
    Orbenza::hideBannerAds();
    Orbenza::showInterstitialAds();

    add<Sprite>("lodingscreen.png", inScene(kMiddle));
    add<Sprite>("MS_Title.png", inScene(568, 450))->run(pulse(0.9, 1, 0.4s));
    auto* picture = add<Sprite>("Loading_Img_1.png", inScene(568, 100));
    auto* barFrame = add<Sprite>("Loading_Progress_1.png", inScene(568, 200), {.z = 5});
    bar_ = barFrame->add(std::make_shared<ProgressBar>("Loading_Progress_2.png", ProgressBar::Fill::Rightward),
                         barFrame->middle() + Point{0, 1});

    // Chosen before the chain below clears IscomeFromMS, which adIsDue() reads.
    const Variant& variant = adIsDue() ? kWithAd : kPlain;
    picture->setPicture(numbered(variant.frames, 1));
    picture->run(loopFrames(series(variant.frames, 1, 4), 0.2s));
    bar_->run(progressFromTo(variant.duration, 0, 100));
    picture->run(delay(variant.menuForgottenAfter), call([] { IscomeFromMS = false; }),
                 delay(variant.duration - variant.menuForgottenAfter), call(startLevel));
    every(0s, [this] { askForReviewPastHalf(); });

    // In the corners, below and above the bar.
    more_ = add<Sprite>("more.png", atEdges(110, 110), {.z = 10});
    more_->run(pulse(1.1));
    addIconAd(this, atEdges(1024, 535), atEdges(1024, 545));
    channel_ = addChannelButton(this, atEdges(1024, 100));
    input().setEnabled(true);
}

void LoadingScreen::askForReviewPastHalf() {
    // The check goes on running while the bar stays above 50, so reviewAsked_ holds it to one
    // request per screen.
    if (bar_->percent() <= 50 || !RateUsManage || reviewAsked_) return;
    reviewAsked_ = true;
    AdSponsor::RateGame();
}

bool LoadingScreen::onTouchesBegan(const Touch& touch) {
    if (more_->contains(touch))
        openMoreApps("Tap Button.mp3");
    else if (channel_->contains(touch))
        openChannel("LoadingYoutubeClick");
    return true;
}

}  // namespace farm
