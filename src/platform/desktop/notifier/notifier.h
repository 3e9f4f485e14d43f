#pragma once

#include <libnotify/notify.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/notifier_protocol.h"
#include "platform/desktop/session_bus.h"

namespace quorvel {

/// Holds one game's notifications until they are due, shows them, and passes clicks on to the game.
class Notifier {
public:
    Notifier(std::string channel, std::vector<std::string> gameCommand)
        : _channel(std::move(channel)), _gameCommand(std::move(gameCommand)) {}

    /// Returns once nothing is pending or on show; at once, with false, when the channel is not to be had.
    bool run();

private:
    struct Shown {
        std::unique_ptr<NotifyNotification, void (*)(void*)> handle;
        std::string payload;
    };

    void obey(const std::string& message);
    void showWhatIsDue();
    void show(const ScheduledNotification& notification);
    void openGame(const std::string& payload);
    bool isIdle() const { return _pending.empty() && _shown.empty(); }
    /// Handles what happens on the bus, waiting for it at most so long.
    static void waitForEvents(double ms);

    std::string _channel;
    std::vector<std::string> _gameCommand;
    SessionBus _bus;
    std::map<std::string, ScheduledNotification> _pending;
    std::map<NotifyNotification*, Shown> _shown;
};

}  // namespace quorvel
