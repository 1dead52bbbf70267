#pragma once

#include <cstdint>
#include <string>

namespace farm {

/// The settings store, the calendar and the host activity, as the game sees them.
class NativeBridge {
public:
    static NativeBridge& getInstance();

    /// Each of the three is on disk when it returns.
    static void SetUserDefaultInt(const std::string& key, int value);
    static void SetUserDefaultBool(const std::string& key, bool value);
    static void SetUserDefaultFloat(const std::string& key, float value);
    static bool GetUserDefaultBool(const std::string& key);

    /// Today as the number DDMMYYYY.
    static int getDate();
    /// Milliseconds since the epoch.
    static std::int64_t getCurrentTime();
    /// Ends the ad-free period.
    static void stopSpinTimer();

    /// Asks the host for its leave-the-game dialog.
    static void ExitGame();
    static bool isOnline();

    static void muteSound();
    /// Makes heard again what is switched on.
    static void restoreSound();
};

// Called by the host, on any thread.
void soundOn();
void soundOff();

}  // namespace farm
