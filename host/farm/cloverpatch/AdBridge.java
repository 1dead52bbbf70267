package farm.cloverpatch;

import static farm.cloverpatch.Host.trace;

/** Stands in for an ad SDK. It shows nothing; with --ads it answers as a live one would. */
final class AdBridge {
    private static boolean bannerShown;

    private AdBridge() {}

    static String isIconLoaded() { return answer("isIconLoaded", Host.ads ? "YES" : "NO"); }
    /** The studio screen takes a minute unless it hears that one is ready. */
    static String isLoadinterstitialAd() { return answer("isLoadinterstitialAd", "YES"); }
    static String bannerHeight() { return answer("bannerHeight", Host.ads && bannerShown ? "60" : "0"); }

    static void bannerAdTop() {
        trace("bannerAdTop");
        bannerShown = true;
    }

    static void hideBanner() {
        trace("hideBanner");
        bannerShown = false;
    }

    static void RewardVideoAD() {
        trace("RewardVideoAD");
        RewardedVideo.play();
    }

    static void interstitialAd() { trace("interstitialAd"); }
    static void moreApps() { trace("moreApps"); }
    static void showRectangleBanner(int position) { trace("showRectangleBanner", position); }
    static void rectangleBannerHide() { trace("rectangleBannerHide"); }
    static void showIconAd(int left, int top, int width, int height) { trace("showIconAd", left, top, width, height); }

    private static String answer(String question, String text) {
        trace(question, text);
        return text;
    }
}
