#pragma once

#include <functional>
#include <string>

namespace quorvel {

/// The device and the application's standing on it.
class Host {
public:
    /// What the device tells the application's shell.
    struct Events {
        std::function<void()> onActivate = [] {};
        std::function<void()> onDeactivate = [] {};
        std::function<void()> onBackKey = [] {};
        /// The last word before the application ends, whoever asked for that.
        std::function<void()> onQuit = [] {};
    };

    virtual ~Host() = default;

    virtual std::string appVersion() const = 0;
    /// Dotted numbers, as in "4.4.2" or "12".
    virtual std::string osVersion() const = 0;
    /// In pixels.
    virtual double statusBarHeight() const = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual void enterImmersiveMode() = 0;

    /// Ends the application after the current tick.
    void quit() {
        if (_hasQuit) return;
        _hasQuit = true;
        events.onQuit();
    }
    bool hasQuit() const { return _hasQuit; }

    Events events;

private:
    bool _hasQuit = false;
};

}  // namespace quorvel
