#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"

struct SDL_Window;

namespace quorvel {

/// The game's one window, hidden until `show`. Throws std::runtime_error when there is no display.
class Window {
public:
    /// Without a size it takes a comfortable share of the display.
    Window(std::optional<Size> size, bool isFullscreen, const std::filesystem::path& iconFile);

    /// In pixels, fixed for the run whatever becomes of the window.
    Size screen() const { return _screen; }
    SDL_Window& sdl() const { return *_window; }

    void show();
    void bringForward();
    void toggleFullscreen();
    bool isMinimized() const;

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    Size _screen;
};

}  // namespace quorvel
