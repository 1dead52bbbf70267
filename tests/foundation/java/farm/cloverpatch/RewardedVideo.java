package farm.cloverpatch;

final class RewardedVideo {
    static native void OrbenzaOnRewardADLoaded();
    static native void OrbenzaOnUserEarnedReward();
}
