#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/desktop/backend_reachability.h"
#include "platform/desktop/curl_transport.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/static_backend.h"
#include "platform/platform.h"

namespace quorvel {

/// The desktop's services, put together and published as the Platform.
class DesktopServices {
public:
    struct Setup {
        const Settings& settings;
        Window& window;
        Dialogs& dialogs;
        RewardedVideo& rewardedVideo;
        std::filesystem::path dataFolder;
        /// Starts this game again, as it was started now.
        std::vector<std::string> gameCommand;
    };

    explicit DesktopServices(const Setup& setup);

    DesktopHost& host() { return _host; }
    /// Runs the callbacks that are waiting. Each new one ends a wait for SDL's events.
    void update();

private:
    std::unique_ptr<Notifications> makeNotifications(const Setup& setup);
    void onNotificationClicked(const std::string& payload);

    Window& _window;
    Mailbox _mailbox;
    DesktopHost _host;
    CurlTransport _transport{_mailbox};
    StaticBackend _backend;
    BackendReachability _reachability;
    std::unique_ptr<Browser> _browser;
    std::unique_ptr<Notifications> _notifications;
    std::unique_ptr<GameServices> _gameServices;
    Platform _platform;
};

}  // namespace quorvel
