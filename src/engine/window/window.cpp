#include "engine/window/window.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"

#if defined(__SANITIZE_ADDRESS__)
// The driver's shader compiler is a library loaded with the context that keeps thread-local data
// in blocks of its own, which the C library allocates on a thread's first use. The leak checker
// notes where each such block lies by a rule meant for an older C library: when a block happens
// to start 16 bytes into a page, it takes the allocator's own header in front of the block for the
// block's place and size, and its check at exit then reads from a wild address and crashes. It
// needs no notes: every block the dynamic linker allocates counts as reachable and is searched
// for pointers all the same. Options given in LSAN_OPTIONS still come on top of these.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace kerfu {
namespace {

constexpr int MIN_WIDTH = 640;
constexpr int MIN_HEIGHT = 360;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool libraryLoaded = false;

[[noreturn]] void Fail(std::string_view problem) {
    const std::string message = fmt::format("{} ({})", problem, SDL_GetError());
    Window::Close();
    throw std::runtime_error(message);
}

// The graphics driver keeps some allocations until the process ends. Unloaded with the video
// subsystem, it would leave leak reports that name no library, which no suppression can match:
// under the leak checker every library loaded with the context stays loaded.
void KeepLibrariesLoaded() {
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

void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Neither X11 nor Wayland can be reached, so asking them would only add their own complaints to
/// ours. A driver chosen by hand is still asked.
bool NoDisplayIsNamed() {
    return !IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") &&
           !IsSet("XDG_RUNTIME_DIR");
}

/// On X11 the context is made through GLX, which makes OpenGL ES contexts where the driver offers
/// them (SDL turns to EGL by itself where it doesn't). A driver that draws on the processor then
/// hands each frame to the X server in shared memory, where through EGL it would send it over the
/// socket. EGL would also bring up a second copy of the driver, with its own drawing threads, as
/// SDL reads GLX's extensions in a context of its own first.
void LoadGlLibrary() {
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("OpenGL ES 3.0 is not available");
    libraryLoaded = true;
}

void CreateWindowAndContext(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    LoadGlLibrary();
    // With alpha in the screen's pixels, a driver that draws on the processor reads the screen
    // back as a plain copy of memory, as it does a picture, so that edges can be smoothed where
    // the scene was drawn (see EdgeSmoothing). X11 shows a window of 24 bits as it is, whatever
    // alpha its pixels hold; but a window whose visual has alpha, as any on Wayland, would let a
    // compositing desktop show through it, so there none is asked for.
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string_view driver = driverName ? driverName : "";
    const bool alpha = driver == "x11" || driver == "offscreen";
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha ? 8 : 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_OPENGL | flags);
    if (window && alpha && driver == "x11" &&
        SDL_ISPIXELFORMAT_ALPHA(SDL_GetWindowPixelFormat(window))) {
        SDL_DestroyWindow(window);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_OPENGL | flags);
    }
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
    KeepLibrariesLoaded();
}

}  // namespace

void Window::Open(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (NoDisplayIsNamed()) {
        SDL_SetError("DISPLAY and WAYLAND_DISPLAY are not set");
        Fail("there is no display to open a window on");
    }
    StartVideo();
    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("there is no display to open a window on");
    }
    CreateWindowAndContext(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    // Adaptive where it exists: a late frame tears rather than waits for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    RefreshScreen();
}

bool Window::AcquireContext() {
    static bool tried = false;
    if (context || std::exchange(tried, true)) return HasContext();
    try {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        StartVideo();
        CreateWindowAndContext("", Screen::Width(), Screen::Height(), SDL_WINDOW_HIDDEN);
    } catch (const std::runtime_error& error) {
        Log::Warning("can't draw: {}", error.what());
    }
    return HasContext();
}

bool Window::HasContext() {
    return context != nullptr;
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (std::exchange(libraryLoaded, false)) SDL_GL_UnloadLibrary();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::SetIcon(const Texture& icon) {
    if (!window || icon.format != Texture::Format::Rgba) return;
    icon.Unpack();
    // A texture's rows run from the bottom, SDL's from the top.
    const size_t row = static_cast<size_t>(icon.width) * 4;
    if (icon.pixels.size() != row * icon.height) return;
    std::vector<uint8_t> topDown(icon.pixels.size());
    for (int y = 0; y < icon.height; ++y) {
        std::copy_n(&icon.pixels[y * row], row, &topDown[(icon.height - 1 - y) * row]);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        topDown.data(), icon.width, icon.height, 32, static_cast<int>(row), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::ToggleFullScreen() {
    if (!window) return;
    SDL_SetWindowFullscreen(window, IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsFullScreen() {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

void Window::Minimize() {
    if (window) SDL_MinimizeWindow(window);
}

void Window::SetKeepAwake(bool keepAwake) {
    if (!window) return;
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::RefreshScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &Screen::dpi, nullptr, nullptr) != 0) {
        Screen::dpi = 0;
    }
}

Vec2 Window::ToScreen(int x, int y) {
    int width = Screen::Width();
    int height = Screen::Height();
    if (window) SDL_GetWindowSize(window, &width, &height);
    return Screen::Size() * Vec2(x, height - y) / Vec2(width, height);
}

}  // namespace kerfu
