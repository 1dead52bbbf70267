#pragma once

#include "engine/scene/node.h"
#include "engine/window/application.h"
#include "shared/globals.h"

namespace farm {

/// The start-up, and the answers to the host's calls. Its owner hands `hooks` to whatever runs the frame loop.
/// Screens and levels use its switches, so it is declared here, below them; app/, which starts the game, defines it.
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

}  // namespace farm
