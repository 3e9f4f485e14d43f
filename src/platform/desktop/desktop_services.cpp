/*
 * Builds the desktop's services and publishes references to them through one Platform. Work
 * finished on other threads waits in the shared mailbox until update() runs it on the calling
 * thread. A click on a notification comes back the same way, and then drives the host and the
 * window.
 */
#include "platform/desktop/desktop_services.h"

#include <SDL.h>

#include "engine/assets/resource_directory.h"
#include "platform/desktop/local_game_services.h"
#include "platform/desktop/notifier_client.h"
#include "platform/desktop/opener_browser.h"

namespace quorvel {
namespace {

// The event carries no data. It only ends a wait for events, so that the loop gets round to
// update().
void wakeEventLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

std::unique_ptr<GameServices> makeGameServices(const DesktopServices::Setup& setup) {
    if (!setup.settings.gameServices.isEnabled) return std::make_unique<GameServices>();
    return std::make_unique<LocalGameServices>(setup.dataFolder / "game-services.json", setup.settings,
                                               setup.dialogs);
}

}  // namespace

// Members are built in the order of their declaration, not of this list: the mailbox comes before
// the transport and the services that use it, and the Platform, which refers to them, comes last.
DesktopServices::DesktopServices(const Setup& setup)
    : _window(setup.window),
      _mailbox(wakeEventLoop),
      _host(setup.window),
      _backend(setup.settings.backend.base, _transport, _mailbox),
      _reachability(setup.settings.backend.base, _transport, _mailbox),
      _browser(std::make_unique<OpenerBrowser>(setup.dialogs, _mailbox, resourceDirectory())),
      _notifications(makeNotifications(setup)),
      _gameServices(makeGameServices(setup)),
      _platform({.settings = setup.settings,
                 .host = _host,
                 .browser = *_browser,
                 .dialogs = setup.dialogs,
                 .reachability = _reachability,
                 .backend = _backend,
                 .notifications = *_notifications,
                 .gameServices = *_gameServices,
                 .rewardedVideo = setup.rewardedVideo}) {}

void DesktopServices::update() {
    // Delivered in the background too, because a click on a notification arrives here while the
    // game is inactive.
    _mailbox.deliver();
    // In the background nothing is played, and a lost network would only end the mission that waits there.
    if (_host.isActive()) _reachability.update(BackendReachability::Clock::now());
}

std::unique_ptr<Notifications> DesktopServices::makeNotifications(const Setup& setup) {
    if (!setup.settings.notifications.isEnabled) return std::make_unique<Notifications>();
    // The notifier is expected beside the game, so gameCommand must not be empty and must start
    // with the program's path: "/opt/q/game" gives "/opt/q/quorvel-notifier".
    const std::filesystem::path game = setup.gameCommand.front();
    return std::make_unique<NotifierClient>(
        NotifierClient::Setup{
            .notifierProgram = game.parent_path() / "quorvel-notifier",
            .dataFolder = setup.dataFolder,
            .resourceFolder = resourceDirectory(),
            .gameCommand = setup.gameCommand,
            .onClicked = [this](const std::string& payload) { onNotificationClicked(payload); }},
        _mailbox);
}

// A level acts on a notification when the game is next activated, and a click on one need not move the focus.
void DesktopServices::onNotificationClicked(const std::string& payload) {
    // A reminder's payload is empty, so its click skips this and only brings the game forward.
    if (!payload.empty()) {
        _host.setActive(false);
        _notifications->onTapped(payload);
    }
    _window.bringForward();
    _host.setActive(true);
}

}  // namespace quorvel
