/*
 * Gives the game its stored settings, the date and time, the host's dialog and network check, and
 * the muting of sound. Writes to the store are flushed at once. soundOn() and soundOff() only post
 * to the mailbox, so the volumes change when the post is run, not in the caller.
 */
#include "platform/native_bridge.h"

#include <chrono>
#include <ctime>

#include "engine/audio/audio.h"
#include "engine/core/mailbox.h"
#include "engine/storage/store.h"
#include "platform/java.h"
#include "shared/globals.h"

namespace farm {

NativeBridge& NativeBridge::getInstance() {
    static NativeBridge instance;
    return instance;
}

void NativeBridge::SetUserDefaultInt(const std::string& key, int value) {
    store().setInt(key, value);
    store().flush();
}

void NativeBridge::SetUserDefaultBool(const std::string& key, bool value) {
    store().setBool(key, value);
    store().flush();
}

void NativeBridge::SetUserDefaultFloat(const std::string& key, float value) {
    store().setFloat(key, value);
    store().flush();
}

bool NativeBridge::GetUserDefaultBool(const std::string& key) { return store().getBool(key); }

int NativeBridge::getDate() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // tm_mon counts from 0 and tm_year from 1900. Day 5 of month 3 in 2000 gives 5'000'000 +
    // 30'000 + 2000 = 5032000: no leading zero, and the numbers do not sort by date.
    return today.tm_mday * 1'000'000 + (today.tm_mon + 1) * 10'000 + today.tm_year + 1900;
}

std::int64_t NativeBridge::getCurrentTime() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void NativeBridge::stopSpinTimer() {
    nextAdmobSeconds = 0;
    nextAdmobTime = 0;
    store().setString("nextAdmobSeconds", std::to_string(nextAdmobSeconds));
    store().setString("nextAdmobTime", std::to_string(nextAdmobTime));
    store().flush();
}

void NativeBridge::ExitGame() { java().call(Java::kActivity, "AlertDialougeBox", {0}); }

bool NativeBridge::isOnline() { return java().askBool(Java::kActivity, "NetworkisConnected"); }

void NativeBridge::muteSound() {
    audio().setMusicVolume(0);
    audio().setEffectsVolume(0);
}

void NativeBridge::restoreSound() {
    // What is switched off is left as it is, so it stays at 0 after muteSound().
    if (isMusicOn) audio().setMusicVolume(MusicSound);
    if (isSoundOn) audio().setEffectsVolume(SFXSound);
}

void soundOn() { mailbox::post(NativeBridge::restoreSound); }
void soundOff() { mailbox::post(NativeBridge::muteSound); }

}  // namespace farm
