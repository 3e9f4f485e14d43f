#pragma once

#include "platform/desktop/window.h"
#include "platform/host.h"

union SDL_Event;

namespace quorvel {

/// Turns what happens to the window, and the keys, into the device's events.
class DesktopHost final : public Host {
public:
    explicit DesktopHost(Window& window) : _window(window) {}

    std::string appVersion() const override;
    std::string osVersion() const override;
    double statusBarHeight() const override { return 0; }
    void setKeepAwake(bool keepAwake) override;
    /// A window has no system bars to hide.
    void enterImmersiveMode() override {}

    void handle(const SDL_Event& event);
    bool isActive() const { return _isActive; }
    void setActive(bool isActive);

private:
    void handleKey(const SDL_Event& event);

    Window& _window;
    // Without a window manager nobody ever says that the window has the focus.
    bool _isActive = true;
};

}  // namespace quorvel
