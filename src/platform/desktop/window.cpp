/*
 * Starts SDL's video system and opens the game's window on it. The window is created hidden, gets
 * its icon and screen size, and is switched to fullscreen if asked; showing it is a separate step.
 * The playable screen is worked out once, in pixels, from the requested or default size and the
 * display's pixel density. Failing to start video or to create the window throws, while a missing
 * icon is ignored.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/letterbox.h"
#include "platform/desktop/picture_memory.h"

namespace quorvel {
namespace {

constexpr Size DESIGN_SIZE{1136, 640};
constexpr double COMFORTABLE_SHARE = 0.8;
constexpr int ICON_SIDE = 128;

Size sizeOf(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

// Asks about the first display, through either of SDL's bounds functions: the usable area leaves
// out panels and docks, the full one does not.
Size displaySize(int (*getBounds)(int, SDL_Rect*)) {
    SDL_Rect bounds{};
    return getBounds(0, &bounds) == 0 ? sizeOf(bounds.w, bounds.h) : DESIGN_SIZE;
}

Size comfortableSize() {
    const Size room = displaySize(SDL_GetDisplayUsableBounds);
    const double fit = std::min(room.width / DESIGN_SIZE.width, room.height / DESIGN_SIZE.height);
    // Room of 1920 by 1080 fits 1.6875 times the design, and 0.8 of that gives a scale of 1.35.
    // With 1280 by 720 the share would be 0.9, so the scale is held at 1; where even 1 does not
    // fit, the window fills the room.
    const double scale = std::max(fit * COMFORTABLE_SHARE, std::min(fit, 1.0));
    return {std::floor(DESIGN_SIZE.width * scale), std::floor(DESIGN_SIZE.height * scale)};
}

SDL_Window* createWindow(Size size) {
    SDL_Window* window = SDL_CreateWindow(
        "Quorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

/// Pixels per unit of window size.
double pixelDensity(SDL_Window& window) {
    int units = 1;
    int pixels = 1;
    int height = 0;
    SDL_GetWindowSize(&window, &units, &height);
    SDL_GetWindowSizeInPixels(&window, &pixels, &height);
    // 2272 pixels over 1136 units give 2. The width alone decides.
    return static_cast<double>(pixels) / units;
}

void setIcon(SDL_Window& window, const std::filesystem::path& file) {
    const std::optional<Bitmap> large = Bitmap::load(file);
    if (!large) return;
    const Bitmap icon = large->resized(ICON_SIDE, ICON_SIDE);
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL copies the icon
    // when it is set, and both can go afterwards.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels(), icon.width(), icon.height(), 32, icon.pitch(),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    // Comes before the hints, because storing a hint already allocates memory in SDL.
    tuneMemoryForPictures();
    // Left to choose, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrules this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, "Quorvel");
    // Fingers are handled by themselves; as mouse events too, each tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
    // SDL may turn text input on when video starts, which would send key presses through the input
    // method.
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    // Ends all of SDL, so the window has to be destroyed first.
    SDL_Quit();
}

Window::Window(std::optional<Size> size, bool isFullscreen, const std::filesystem::path& iconFile)
    : _window(createWindow(size.value_or(comfortableSize())), SDL_DestroyWindow) {
    setIcon(sdl(), iconFile);
    // For fullscreen the display's size is used, since the window still has its ordinary size
    // here.
    const Size area = size.value_or(isFullscreen ? displaySize(SDL_GetDisplayBounds) : comfortableSize());
    const double density = pixelDensity(sdl());
    _screen = playableScreen({std::round(area.width * density), std::round(area.height * density)});
    if (isFullscreen) toggleFullscreen();
}

void Window::show() {
    SDL_ShowWindow(&sdl());
}

void Window::bringForward() {
    if (isMinimized()) SDL_RestoreWindow(&sdl());
    SDL_RaiseWindow(&sdl());
}

void Window::toggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(&sdl()) & SDL_WINDOW_FULLSCREEN) != 0;
    // The desktop variant keeps the display's resolution. It includes the plain fullscreen bit, so
    // the test above recognizes it.
    SDL_SetWindowFullscreen(&sdl(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(&sdl()) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace quorvel
