#pragma once

#include <cstdint>
#include <string>

#include "engine/core/geometry.h"

namespace farm {

using namespace engine;

class OrbenzaRewardListener;

// What the screens and levels share. All of it belongs to the engine's thread.

// Screen fitting, set once at launch.
inline Size screenSize;                     // the design size in the window's orientation
inline Size CurscreenSize;                  // the window, in pixels
inline Size ViewResolutionSize{1136, 640};  // the design, widened along one axis to the window's shape
inline float GameLayerPositionX = 0;        // these two centre the design in the view
inline float GameLayerPositionY = 0;
inline float LongdeviceScaleXDiff = 0;  // insets for windows that are much wider or taller than the design
inline float LongdeviceScaleYDiff = 0;
inline float Device_Resosultion_Height = 0;

// Sound.
inline bool isMusicOn = true;
inline bool isSoundOn = true;
inline constexpr float MusicSound = 0.2F;
inline constexpr float SFXSound = 0.5F;
inline bool isFirstTime = false;  // the music has been started in this run

// Progress.
inline int WhichLevel = 1;
inline int countViewDone = 0;
inline int WhichHorseCloth = 0;  // the wool last chosen, 1 to 7; 0 for none
inline int scroll_percentage_store = 0;
inline bool IscomeFromMS = false;  // the main menu has been open since the last map or loader
inline int open_check = 0;         // 1 while the leave-level popup is open
inline std::string exitName, nextName;

// Ads.
inline int SECOND_AFTER_AD = 60;
inline bool isAdmobEnable = false;         // false only during an ad-free period
inline std::int64_t nextAdmobSeconds = 0;  // its length and its end, in milliseconds
inline std::int64_t nextAdmobTime = 0;
inline std::int64_t AdCounter = 0;
inline std::int64_t AdDisplayTime = 0;
inline int CurrentDate = 0;
inline bool LockManage = false;  // a rewarded video has loaded in this run
inline bool RateUsManage = false;
inline OrbenzaRewardListener* orbenzaRewardListener = nullptr;

}  // namespace farm
