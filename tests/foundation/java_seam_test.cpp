#include <gmock/gmock.h>
#include <jvmti.h>

#include "app/jni_seam.h"
#include "foundation/reward_counter.h"
#include "platform/ad_sponsor.h"
#include "platform/analytics.h"
#include "platform/native_bridge.h"
#include "player/machine.h"
#include "shared/globals.h"

namespace farm {
namespace {

JNIEnv* startCheckedJvm() {
    std::string checks = "-Xcheck:jni";
    // The JVM reads the boot class path by its bytes, under any locale and whatever the folder's name.
    std::string classes = "-Xbootclasspath/a:" + buildFolder() + "/tests/faulty_host.jar";
    // The JVM lives until the process ends, and would leave its statistics in /tmp/hsperfdata_USER behind.
    std::string noStatistics = "-XX:-UsePerfData";
    std::array<JavaVMOption, 3> options{
        {{checks.data(), nullptr}, {classes.data(), nullptr}, {noStatistics.data(), nullptr}}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;
    return JNI_OnLoad(vm, nullptr) == JNI_VERSION_1_6 ? env : nullptr;
}

/// The checker only minds a frame that overflows, not frames that pile up, so the references are counted.
int localReferences(JNIEnv* env) {
    JavaVM* vm = nullptr;
    jvmtiEnv* tools = nullptr;
    env->GetJavaVM(&vm);
    vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    jvmtiCapabilities wanted{};
    wanted.can_tag_objects = 1;
    tools->AddCapabilities(&wanted);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* total) {
        *static_cast<int*>(total) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL;
        return 0;
    };
    int count = 0;
    EXPECT_EQ(tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
    return count;
}

// One test, because a process gets one JVM.
TEST(JavaSeam, CallsBothWaysAndSurvivesAFaultyHost) {
    const TempFolder data;
    Runtime engine({1136, 640}, assetFolder(), data.path(), std::make_unique<RecordedAudio>());
    testing::internal::CaptureStdout();
    JNIEnv* env = startCheckedJvm();
    ASSERT_TRUE(env);
    const JniJava seam(env);

    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        NativeBridge::ExitGame();
        AdSponsor::RateGame();
        analytics::LogEvent("Nobody");
        EXPECT_FALSE(NativeBridge::isOnline());
        EXPECT_FALSE(Orbenza::isIconADLoaded());
        EXPECT_TRUE(Orbenza::isInterstitalADLoaded());
    }
    EXPECT_LT(localReferences(env), kRounds);  // The JVM's own threads hold a few.
    Orbenza::showIconAd(100, 600, 20, 10);
    EXPECT_EQ(Orbenza::getBannerHeight(), 90 + 35 + 20 + 10);

    RewardCounter rewards;
    LockManage = false;
    AdSponsor::AppOpenMethod();
    Orbenza::showRewardAds();
    EXPECT_EQ(rewards.earned, 0);
    engine.update(0s);
    EXPECT_EQ(rewards.earned, 1);
    EXPECT_TRUE(LockManage);
    EXPECT_EQ(static_cast<RecordedAudio&>(audio()).musicVolume, 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::Not(testing::HasSubstr("WARNING")));
}

}  // namespace
}  // namespace farm
