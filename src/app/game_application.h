#pragma once

#include "engine/window/application.h"
#include "shared/globals.h"

namespace farm {

/// The start-up, and the answers to the host's calls. Its owner hands `hooks` to whatever runs the frame loop.
class GameApplication final : private Application {
public:
    Application& hooks() { return *this; }

private:
    SurfaceFormat surfaceFormat() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace farm
