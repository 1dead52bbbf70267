#pragma once

namespace engine {

/// Bits per channel of the window's graphics context, and its samples per pixel.
struct SurfaceFormat {
    int red, green, blue, alpha, depth, stencil, multisamples;
};

/// The hooks by which the engine runs a game. All are called on the engine's thread.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const = 0;
    /// Called once the runtime stands. Returning false ends the game.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
