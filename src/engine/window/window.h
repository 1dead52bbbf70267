#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/current.h"
#include "engine/core/geometry.h"
#include "engine/window/application.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A desktop window with an OpenGL ES 2 context. The mouse or a touch screen is the finger, Escape the back key.
class Window : public Current<Window> {
public:
    /// Without a size it fills the screen, at the screen's own shape. Throws std::runtime_error, with a sentence for
    /// the user, when there is no display or no such context.
    Window(const std::string& title, std::optional<Size> size, SurfaceFormat format);

    /// The size at launch, in pixels; the picture keeps this shape when the window is resized.
    Size size() const { return size_; }

    /// Runs the frame loop of the current runtime until the game ends or the window is closed.
    void run(Application& application);

    /// A modal yes-or-no dialog.
    bool confirm(const std::string& question);

private:
    struct Video {
        Video();
        ~Video();
    };

    void handle(const SDL_Event& event, Application& application);
    /// The largest box of the launch size's shape that fits in the middle of `area`.
    Rect pictureIn(Size area) const;
    Point toLaunchPixels(Point windowPoint) const;

    Size size_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
