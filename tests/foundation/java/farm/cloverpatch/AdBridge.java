package farm.cloverpatch;

final class AdBridge {
    private static int height;

    static void showIconAd(int left, int top, int width, int boxHeight) { height = left + top + width + boxHeight; }
    static String bannerHeight() { return " " + height + "px"; }
    static String isIconLoaded() { return null; }
    static String isLoadinterstitialAd() { return "YES"; }

    static void RewardVideoAD() throws InterruptedException {
        Thread video = new Thread(() -> {
            RewardedVideo.OrbenzaOnRewardADLoaded();
            RewardedVideo.OrbenzaOnUserEarnedReward();
        });
        video.start();
        video.join();
    }
}
