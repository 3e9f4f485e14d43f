#pragma once

#include "engine/core/singleton.h"
#include "platform/backend.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/game_services.h"
#include "platform/host.h"
#include "platform/notifications.h"
#include "platform/reachability.h"
#include "platform/rewarded_video.h"
#include "platform/settings.h"

namespace quorvel {

/// Every service is always there; one that is switched off does nothing. Callbacks arrive on the game thread
/// between ticks, possibly after their caller has gone, so callers wrap them with Owner::guard.
struct Services {
    const Settings& settings;
    Host& host;
    Browser& browser;
    Dialogs& dialogs;
    Reachability& reachability;
    Backend& backend;
    Notifications& notifications;
    GameServices& gameServices;
    RewardedVideo& rewardedVideo;
};

/// Makes a device's services reachable from anywhere for as long as it lives.
class Platform : public Services, public Singleton<Platform> {
public:
    explicit Platform(const Services& services) : Services(services) {}
};

inline Platform& platform() {
    return Platform::getInstance();
}

}  // namespace quorvel
