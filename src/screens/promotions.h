#pragma once

#include "engine/scene/sprite.h"
#include "shared/globals.h"

// What the main menu, the level map and the loader offer besides the game.
namespace farm {

/// A pulsing frame around the icon ad, whose box is centred on `adAt`. With no ad ready the frame waits out of sight.
void addIconAd(Node* screen, Point frameAt, Point adAt, Point parked = {44000, -350});

/// The point without its fractions.
Point inWholeUnits(Point exact);

Sprite* addChannelButton(Node* screen, Point at, float pulseScale = 1);
void openChannel(const char* analyticsEvent);

void openMoreApps(const char* clip);

}  // namespace farm
