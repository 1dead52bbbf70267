package farm.cloverpatch;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/** The stand-in SDK's rewarded video: a second of silence. Like a real one, it reports from another thread. */
final class RewardedVideo {
    private RewardedVideo() {}

    static void load() { CompletableFuture.runAsync(RewardedVideo::OrbenzaOnRewardADLoaded); }

    static void play() {
        if (!Host.ads) {
            OrbenzaOnRewardAdFailedToLoad();
            return;
        }
        Host.soundOff();
        CompletableFuture.delayedExecutor(1, TimeUnit.SECONDS).execute(() -> {
            Host.soundOn();
            OrbenzaOnUserEarnedReward();
        });
    }

    private static native void OrbenzaOnRewardADLoaded();
    private static native void OrbenzaOnRewardAdFailedToLoad();
    private static native void OrbenzaOnUserEarnedReward();
}
