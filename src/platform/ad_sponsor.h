/*
 * Passes three requests to static methods of the host activity, without arguments and without
 * reading an answer back.
 */
#pragma once

#include "platform/java.h"

namespace farm {

class AdSponsor {
public:
    static void RateGame() { java().call(Java::kActivity, "Review_Popup", {}); }
    static void AppOpenMethod() { java().call(Java::kActivity, "AppOpenMethod", {}); }
    static void showVideoSponsorAds() { java().call(Java::kActivity, "showVideoSponsorAdsMethod", {}); }
};

}  // namespace farm
