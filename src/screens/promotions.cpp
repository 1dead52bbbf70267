/*
 * Places the promotional buttons and opens what they lead to, with a sound first.
 */
#include "screens/promotions.h"

#include "platform/ad_sponsor.h"
#include "platform/analytics.h"
#include "platform/orbenza.h"
#include "shared/layout.h"
#include "shared/motions.h"

namespace farm {

void addIconAd(Node* screen, Point frameAt, Point adAt, Point parked) {
    // Asked once, so frame and ad agree; an ad that loads later does not bring the parked frame
    // in.
    const bool ready = Orbenza::isIconADLoaded();
    screen->add<Sprite>("Brindlecove_Frame.png", ready ? frameAt : parked, {.z = 10})->run(pulse(1.1));
    ready ? Orbenza::showIconAd(adAt.x, adAt.y, 100, 100) : Orbenza::hideIconAd();
}

// Cuts towards zero: 1024.7 becomes 1024, and -3.5 becomes -3.
Point inWholeUnits(Point exact) { return {std::trunc(exact.x), std::trunc(exact.y)}; }

Sprite* addChannelButton(Node* screen, Point at, float pulseScale) {
    auto* button = screen->add<Sprite>("Common_Channel_Button.png", at, {.z = 12, .scale = 0.5});
    // With a `pulseScale` of 2 the button swings between 1.2 and 1.
    button->run(pulse(0.6 * pulseScale, 0.5 * pulseScale));
    return button;
}

void openChannel(const char* analyticsEvent) {
    audio().playEffect("chat.mp3");
    AdSponsor::showVideoSponsorAds();
    analytics::LogEvent(analyticsEvent);
}

void openMoreApps(const char* clip) {
    audio().playClip(clip);
    Orbenza::showMoreApps();
}

}  // namespace farm
