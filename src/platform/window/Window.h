#pragma once

#include <string>

struct SDL_Window;

namespace orvanta::platform {

struct WindowOptions {
    std::string title = "Orvanta";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    /// A graphics context that needs no display. The size is then whatever `Screen` is told.
    bool offscreen = false;
};

/// The application's window and its OpenGL ES 3 context; at most one exists at a time. Without
/// one, everything that draws does nothing and all render objects still work as data.
class Window {
public:
    /// Throws `std::runtime_error`, with a one-line reason, when there is no usable context.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* Current();

    /// A number that is new for each window and 0 without one; it dates objects of the context.
    static int Generation();

    bool IsOffscreen() const { return _offscreen; }
    bool IsMinimized() const;
    SDL_Window* Native() const { return _window; }

    /// Shows what was drawn to the window. `Graphics::Present` puts the frame there first.
    void Swap();

private:
    [[noreturn]] void Fail(const char* what);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen = false;
};

}
