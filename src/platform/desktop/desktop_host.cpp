/*
 * Connects the game to the desktop through SDL: it turns window, mouse, touch and key events into
 * activation, back and quit calls, and answers questions about versions and the screen saver.
 * Events enter through handle, and every change of activity passes through setActive.
 */
#include "platform/desktop/desktop_host.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <utility>

#include "platform/version.h"

namespace quorvel {

std::string DesktopHost::appVersion() const {
    return installedVersion();
}

std::string DesktopHost::osVersion() const {
    // Zeroed first, so that a failed uname yields an empty string.
    utsname system{};
    uname(&system);
    return system.release;
}

void DesktopHost::setKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopHost::setActive(bool isActive) {
    // Focus gained and restored may both arrive for one return to the window; only the first calls
    // onActivate. After quitting, neither callback runs.
    if (hasQuit() || std::exchange(_isActive, isActive) == isActive) return;
    (isActive ? events.onActivate : events.onDeactivate)();
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return quit();
        case SDL_KEYDOWN: return handleKey(event);
        // A click or touch also counts as activation, whether or not a focus event came.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN: return setActive(true);
        case SDL_WINDOWEVENT: break;
        default: return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return setActive(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return setActive(false);
        default: return;
    }
}

void DesktopHost::handleKey(const SDL_Event& event) {
    // Holding a key down acts once, so fullscreen does not flicker back and forth.
    if (event.key.repeat) return;
    const SDL_Keysym key = event.key.keysym;
    const bool isAltEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
    if (key.sym == SDLK_F11 || isAltEnter) {
        _window.toggleFullscreen();
    } else if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        events.onBackKey();
    }
}

}  // namespace quorvel
