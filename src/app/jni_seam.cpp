// The library's face to Java: its load-time hook, its native methods, and its calls to the host.

#include "app/jni_seam.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/mailbox.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/window/window.h"
#include "platform/native_bridge.h"
#include "platform/orbenza.h"
#include "shared/game_application.h"

namespace farm {
namespace {

constexpr const char* kRewardedVideo = "farm/cloverpatch/RewardedVideo";

// Made in JNI_OnLoad before `run` is bound, so it exists by the time Java can call that.
std::unique_ptr<GameApplication> application;

/// Releases the local references made during its life, and clears an exception that is left pending.
class Scope {
public:
    explicit Scope(JNIEnv* env) : env_(env) { env_->PushLocalFrame(8); }
    // An exception from a failed lookup or call ends here, before it can disturb the next JNI
    // call. Popping with nullptr carries no reference out, so no local reference made inside may
    // be used afterwards.
    ~Scope() {
        env_->ExceptionClear();
        env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame twice.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    JNIEnv* env_;
};

// Members are built in the order they are declared, so `scope` must stay first: the class
// reference then falls inside its frame. If the class or method is missing, `id` is null, and
// callers must test it. `type` is valid only while this object lives.
struct StaticMethod {
    StaticMethod(JNIEnv* env, const char* typeName, const char* name, const std::string& signature)
        : scope(env),
          type(env->FindClass(typeName)),
          id(type ? env->GetStaticMethodID(type, name, signature.c_str()) : nullptr) {}

    Scope scope;
    jclass type;
    jmethodID id;
};

std::string textOf(JNIEnv* env, jstring string) {
    // A null string, or one whose bytes Java cannot provide, gives empty text. The bytes are
    // copied before they are released.
    const char* bytes = string ? env->GetStringUTFChars(string, nullptr) : nullptr;
    if (!bytes) return {};
    std::string text = bytes;
    env->ReleaseStringUTFChars(string, bytes);
    return text;
}

/// The bytes as they stand: a path may hold any, which modified UTF-8 would not carry unchanged.
std::string bytesOf(JNIEnv* env, jbyteArray array) {
    std::string bytes(array ? env->GetArrayLength(array) : 0, '\0');
    if (!bytes.empty()) env->GetByteArrayRegion(array, 0, jsize(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

/// Under $XDG_DATA_HOME where that is a path from the root, else under ~/.local/share; from the environment's bytes.
std::string defaultDataFolder() {
    const char* base = std::getenv("XDG_DATA_HOME");
    // Testing the first character turns down an empty value as well as a relative one.
    if (base && base[0] == '/') return std::string(base) + "/cloverpatch-farm";
    const char* home = std::getenv("HOME");
    const passwd* user = home ? nullptr : getpwuid(getuid());
    // The password entry is asked only when HOME is not set. With HOME at /home/a the answer is
    // /home/a/.local/share/cloverpatch-farm; with neither source the path starts at the root.
    return std::string(home ? home : user ? user->pw_dir : "") + "/.local/share/cloverpatch-farm";
}

/// Plays until the game ends, in a window of the given size or on the whole screen. Answers null, or what kept it from
/// starting.
jstring run(JNIEnv* env, jclass, jint width, jint height, jboolean fullScreen, jbyteArray assetFolder,
            jbyteArray dataFolder) try {
    Application& hooks = application->hooks();
    const JniJava java(env);
    Window window("Cloverpatch Farm", fullScreen ? std::nullopt : std::optional<Size>({width, height}),
                  hooks.surfaceFormat());
    // Drawing needs the window's GL context, so the window is made first. Locals die in reverse
    // order: the runtime goes before the renderer, and the window after both.
    const Renderer renderer;
    const std::string data = bytesOf(env, dataFolder);
    const Runtime runtime(window.size(), bytesOf(env, assetFolder), data.empty() ? defaultDataFolder() : data,
                          openSpeakers());
    if (hooks.launch()) window.run(hooks);
    return nullptr;
} catch (const std::exception& error) {
    // The function's whole body is the try block, so its locals are already destroyed here. A C++
    // exception must not pass into Java, so its text is returned instead.
    return env->NewStringUTF(error.what());
}

jboolean confirm(JNIEnv* env, jclass, jstring question) { return Window::current().confirm(textOf(env, question)); }

void quit() {
    // `run` holds its thread until the game ends, so Java may well call this from another. The
    // scenes are therefore ended by a posted task and not on the spot.
    mailbox::post([] { scenes().end(); });
}

// Gives a function without parameters the shape JNI calls, with the environment and class dropped.
// Each function gets its own instance, whose address can be registered.
template <void (*function)()>
void plain(JNIEnv*, jclass) {
    function();
}

/// A method that the host does not declare is passed over.
void bind(JNIEnv* env, const char* typeName, std::string name, std::string signature, auto* function) {
    // Clears the exception left by a missing class or method. As methods are bound one at a time,
    // one that is absent does not hold back the others.
    const Scope scope(env);
    const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
    if (jclass type = env->FindClass(typeName)) env->RegisterNatives(type, &method, 1);
}

}  // namespace

void JniJava::call(const char* type, const char* method, std::initializer_list<Argument> arguments) {
    // The signature follows the arguments: an int and a string give "(ILjava/lang/String;)V". The
    // Java method must declare just these types in this order, or it is not found and nothing is
    // called.
    std::string signature = "(";
    for (const Argument& argument : arguments)
        signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    const StaticMethod found(env_, type, method, signature + ")V");
    if (!found.id) return;

    // Strings for the arguments are made after `found`, so they belong to its frame and are
    // released with it.
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        values.push_back(number ? jvalue{.i = *number}
                                : jvalue{.l = env_->NewStringUTF(std::get<std::string>(argument).c_str())});
    }
    env_->CallStaticVoidMethodA(found.type, found.id, values.data());
}

bool JniJava::askBool(const char* type, const char* method) {
    const StaticMethod found(env_, type, method, "()Z");
    // A missing method and one that throws both answer false; the exception is checked after the
    // call and cleared when `found` goes.
    return found.id && env_->CallStaticBooleanMethod(found.type, found.id) && !env_->ExceptionCheck();
}

std::string JniJava::askString(const char* type, const char* method) {
    const StaticMethod found(env_, type, method, "()Ljava/lang/String;");
    if (!found.id) return {};
    auto* answer = static_cast<jstring>(env_->CallStaticObjectMethod(found.type, found.id));
    // The text is copied while `found` still holds the reference to the answer.
    return env_->ExceptionCheck() ? "" : textOf(env_, answer);
}

}  // namespace farm

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    using namespace farm;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;

    JniJava(env).call(Java::kActivity, "debugLog", {"main", "library loaded"});
    application = std::make_unique<GameApplication>();

    // The signature must match the parameters after the environment and class: two ints, a boolean
    // and two byte arrays, with a string as the answer.
    bind(env, Java::kActivity, "run", "(IIZ[B[B)Ljava/lang/String;", run);
    bind(env, Java::kActivity, "confirm", "(Ljava/lang/String;)Z", confirm);
    bind(env, Java::kActivity, "quit", "()V", plain<quit>);
    bind(env, Java::kActivity, "soundOn", "()V", plain<soundOn>);
    bind(env, Java::kActivity, "soundOff", "()V", plain<soundOff>);
    bind(env, kRewardedVideo, "OrbenzaOnRewardADLoaded", "()V", plain<OrbenzaOnRewardADLoaded>);
    bind(env, kRewardedVideo, "OrbenzaOnRewardAdFailedToLoad", "()V", plain<OrbenzaOnRewardAdFailedToLoad>);
    bind(env, kRewardedVideo, "OrbenzaOnUserEarnedReward", "()V", plain<OrbenzaOnUserEarnedReward>);
    return JNI_VERSION_1_6;
}
