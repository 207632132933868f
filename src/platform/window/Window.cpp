#include "platform/window/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
// The GL driver's compiler keeps thread-local variables in a library that is loaded late. The leak
// checker guesses where such a block starts from the bytes before it, and when the block happens to
// start 16 bytes into a page, that guess is a bogus low address whose scan crashes the checker at
// exit. Blocks the loader allocates count as reachable anyway, so the checker need not track them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace orvanta::platform {

namespace {

constexpr int kOffscreenSize = 16;
constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 320;

Window* current = nullptr;
int windowsOpened = 0;

// SDL unloads the GL libraries when video shuts down, and with them the driver, whose globals still
// point at what it allocated. The leak checker would then count all of that as lost, so under the
// sanitizers every library loaded by then stays loaded until the process ends, whether or not a
// context could be made.
void KeepLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}

Window::Window(const WindowOptions& options) : _offscreen(options.offscreen) {
    if (current) {
        throw std::runtime_error("A window is already open");
    }
    if (_offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work then, and trying it would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("No display is available");
    }
    // SDL falls back to drivers that show nothing, and the app would then run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!_offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_SetError("neither X11 nor Wayland answered");
        Fail("No display is available");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.fullScreen && !_offscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, _offscreen ? kOffscreenSize : options.width,
                               _offscreen ? kOffscreenSize : options.height, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    KeepLoadedLibraries();
    if (!_context) {
        Fail("OpenGL ES 3.0 is not available");
    }
    if (!_offscreen) {
        SDL_SetWindowMinimumSize(_window, kMinimumWidth, kMinimumHeight);
        SDL_GL_SetSwapInterval(1);
    }
    current = this;
    ++windowsOpened;
}

Window::~Window() {
    current = nullptr;
    Close();
}

Window* Window::Current() {
    return current;
}

int Window::Generation() {
    return current ? windowsOpened : 0;
}

bool Window::IsMinimized() const {
    return !_offscreen && (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

void Window::Fail(const char* what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

void Window::Close() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}
