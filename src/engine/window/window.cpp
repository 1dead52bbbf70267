/*
 * Opens an SDL window with an OpenGL ES context, then runs the frame loop and turns SDL events
 * into touches, keys and application hooks. The video subsystem must stand before the window, and
 * the window before the context; the member order sees to this and to the reverse order of
 * destruction. While the runtime animates, run polls events, updates, draws and sleeps; otherwise
 * it blocks until an event comes. Drawing and touch input share one fitted picture box, so a point
 * on the screen maps back to launch pixels at whatever size the window has.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <thread>

#include "engine/core/mailbox.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// After a stall the game goes on where it was.
constexpr Time kLongestFrame = 0.1s;
constexpr std::int64_t kMouse = -1;
constexpr int kOtherKey = 0;

std::runtime_error failure(const std::string& what) { return std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// The query decides the unit: SDL_GetWindowSize answers in the units of mouse events,
// SDL_GL_GetDrawableSize in the pixels that are drawn to.
Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0, height = 0;
    query(window, &width, &height);
    return {width, height};
}

}  // namespace

Window::Video::Video() {
    // Otherwise SDL would also report a finger as a mouse, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Signals are the host's business.
    // Asked with nothing to show on, the display libraries would have their own say on standard error first.
    const auto unset = [](const char* name) {
        const char* value = SDL_getenv(name);
        return !value || !*value;
    };
    const auto absolute = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value == '/';
    };
    // Wayland's library finds a display by name only in the runtime folder; without one, SDL is to try the others.
    const bool wayland = !unset("WAYLAND_SOCKET") ||
                         (!unset("WAYLAND_DISPLAY") && (absolute("WAYLAND_DISPLAY") || absolute("XDG_RUNTIME_DIR")));
    // A driver named by the user is left alone. Otherwise, with no usable Wayland display, SDL
    // gets a comma-separated list of its other drivers to try in turn.
    if (unset("SDL_VIDEODRIVER") && !wayland) {
        if (unset("DISPLAY")) throw std::runtime_error("there is no display to play on");
        std::string others;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
            if (const std::string name = SDL_GetVideoDriver(i); name != "wayland")
                others += (others.empty() ? "" : ",") + name;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("there is no display to play on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, std::optional<Size> size, SurfaceFormat format)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // Left to itself, SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // These drivers are accepted only when the environment asks for one by name.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked))
        throw std::runtime_error("there is no display to play on");

    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    for (const auto& [attribute, value] :
         {std::pair<SDL_GLattr, int>{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
          {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
          {SDL_GL_CONTEXT_MINOR_VERSION, 0},
          {SDL_GL_RED_SIZE, format.red},
          {SDL_GL_GREEN_SIZE, format.green},
          {SDL_GL_BLUE_SIZE, format.blue},
          {SDL_GL_ALPHA_SIZE, format.alpha},
          {SDL_GL_DEPTH_SIZE, format.depth},
          {SDL_GL_STENCIL_SIZE, format.stencil},
          {SDL_GL_MULTISAMPLESAMPLES, format.multisamples}})
        SDL_GL_SetAttribute(attribute, value);
    SDL_DisplayMode screen{};
    if (!size && SDL_GetDesktopDisplayMode(0, &screen) != 0) throw failure("cannot tell the size of the screen");
    size_ = size.value_or(Size{screen.w, screen.h});
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size_.width), static_cast<int>(size_.height),
                                   SDL_WINDOW_OPENGL | (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP)));
    // If the window failed, the context stays null as well, so one check covers both failures.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw failure("cannot open a window with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
}

void Window::run(Application& application) {
    // The pushed event carries no data and handle ignores it; its whole use is to make
    // SDL_WaitEvent return, so that the loop comes round to idle again.
    mailbox::setBell([] {
        SDL_Event wakeUp{.type = SDL_USEREVENT};
        SDL_PushEvent(&wakeUp);
    });
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!scenes().ended()) {
        SDL_Event event;
        if (!runtime().animating()) {
            runtime().idle();
            if (!scenes().ended() && SDL_WaitEvent(&event)) handle(event, application);
            // Time spent waiting is not game time: without this, the first frame afterwards would
            // advance by the longest step allowed.
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event, application);

        const Clock::time_point now = Clock::now();
        // A stall of 3 s advances the game by 0.1 s only.
        runtime().update(std::min<Time>(now - lastFrame, kLongestFrame));
        lastFrame = now;
        runtime().draw(pictureIn(measure(window_.get(), SDL_GL_GetDrawableSize)));
        SDL_GL_SwapWindow(window_.get());

        const std::chrono::duration<float> interval(runtime().frameInterval().seconds());
        // Counting from the planned time, not from the end of the work, keeps the pace even: with
        // a 16 ms interval, a frame that took 10 ms sleeps for 6. A frame that took 40 ms moves
        // the plan to now, so no burst of frames follows to catch up.
        nextFrame = std::max(nextFrame + std::chrono::round<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    mailbox::setBell({});
}

void Window::handle(const SDL_Event& event, Application& application) {
    const auto mouse = [&](TouchPhase phase, int x, int y) { input().touch(phase, kMouse, toLaunchPixels({x, y})); };
    const auto finger = [&](TouchPhase phase) {
        // SDL gives finger positions as fractions of the window, from 0 to 1, and mouse positions
        // in window units; this brings both to the same units.
        const Size area = measure(window_.get(), SDL_GetWindowSize);
        input().touch(phase, event.tfinger.fingerId,
                      toLaunchPixels({event.tfinger.x * area.width, event.tfinger.y * area.height}));
    };
    switch (event.type) {
        case SDL_QUIT: return scenes().end();
        case SDL_KEYUP:
            // From here on come the volume, modifier and media keys, which are meant for the desktop.
            if (event.key.keysym.scancode >= SDL_SCANCODE_MUTE) return;
            return input().keyReleased(event.key.keysym.sym == SDLK_ESCAPE ? kBackKey : kOtherKey);
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                         event.button.y);
        case SDL_WINDOWEVENT: {
            const bool minimised = SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
            // The window's flags count here, not the kind of window event. A minimised window that
            // no longer animates, or a visible one that does, needs no change, so repeated events
            // do not call the hooks again.
            if (minimised != runtime().animating()) return;
            input().cancelTouch();
            return minimised ? application.enterBackground() : application.enterForeground();
        }
        default: return;
    }
}

Rect Window::pictureIn(Size area) const {
    // The tighter side sets the scale. A launch size of 800 x 600 in an area of 1600 x 900 gives
    // 1.5, hence a picture of 1200 x 900 with 200 left free on either side.
    const float scale = std::min(area.width / size_.width, area.height / size_.height);
    const Size picture{size_.width * scale, size_.height * scale};
    return {area.middle() - picture.middle(), picture};
}

Point Window::toLaunchPixels(Point windowPoint) const {
    const Rect picture = pictureIn(measure(window_.get(), SDL_GetWindowSize));
    // In that same example, the window point (800, 450) loses the margin of 200 and is scaled by
    // 800 / 1200, which gives (400, 300). Points on the margins come out below 0 or beyond the
    // launch size.
    return (windowPoint - picture.origin) * (size_.width / picture.size.width);
}

bool Window::confirm(const std::string& question) {
    // Escape and Return both mean No, so only a deliberate choice of Yes returns 1.
    const std::array<SDL_MessageBoxButtonData, 2> buttons{
        {{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "No"}, {0, 1, "Yes"}}};
    const SDL_MessageBoxColorScheme warm{
        {{255, 243, 214}, {90, 52, 24}, {90, 52, 24}, {229, 173, 104}, {255, 255, 255}}};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = window_.get(),
                                 .title = SDL_GetWindowTitle(window_.get()),
                                 .message = question.c_str(),
                                 .numbuttons = buttons.size(),
                                 .buttons = buttons.data(),
                                 .colorScheme = &warm};
    int answer = 0;
    // The dialog may swallow the release of a finger that is still down, so the touch ends here.
    input().cancelTouch();
    const bool shown = SDL_ShowMessageBox(&box, &answer) == 0;

    // The taps and keys that reached the window meanwhile must not be played back now.
    SDL_PumpEvents();
    // The range covers key, mouse and finger events. Quit, window and user events lie outside it
    // and stay queued.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_FINGERMOTION);
    return shown && answer == 1;
}

}  // namespace engine
