#pragma once

#include "app/globals.h"
#include "engine/scene/node.h"
#include "engine/window/application.h"

namespace farm {

class GameApplication final : private Application {
public:
    Application& hooks() { return *this; }

    static void setMusicStatus(float on);
    static void setSoundStatus(float on);
    /// Squeezes `node` under the top banner, once, as soon as the banner has a height.
    static void GetBannerHeight(Node& node);

private:
    SurfaceFormat surfaceFormat() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

/// Keeps `node` clear of the top banner for as long as its actions run.
void viewScale(Node& node);

/// Whether the finger has stayed within ten units, as `space` measures them, of where it came down.
inline bool isTap(const Touch& touch, const Node& space) {
    return distance(space.toLocal(touch.start), space.toLocal(touch)) < 10;
}

/// The click of a tool or a button.
void tapSound();

/// What the one sound switch of the menus does: music and effects go on and off together.
void toggleSound();

/// Starts the music, once in a run. What was switched off in an earlier run stays silent.
void startMusic();

}  // namespace farm
