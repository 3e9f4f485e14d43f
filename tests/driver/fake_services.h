/*
 * Stands in for the device around the game and keeps a record of what the game asks of it. The
 * fakes implement the platform's interfaces, so the game can call them like the real ones, and the
 * driver reads their public fields afterwards. Requests are written down during the call itself,
 * so they can be checked as soon as it returns.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/desktop/local_game_services.h"
#include "platform/host.h"
#include "platform/notifications.h"
#include "platform/version.h"

namespace quorvel {

struct FakeHost final : Host {
    /// What the device is like; it stays the same across restarts.
    struct Traits {
        std::string appVersion = installedVersion();
        std::string osVersion = "12";
        double statusBarHeight = 0;
    };

    explicit FakeHost(Traits hostTraits) : traits(std::move(hostTraits)) {}

    std::string appVersion() const override { return traits.appVersion; }
    std::string osVersion() const override { return traits.osVersion; }
    double statusBarHeight() const override { return traits.statusBarHeight; }
    void setKeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }
    void enterImmersiveMode() override { isImmersive = true; }

    Traits traits;
    bool isKeptAwake = false;
    // Stays true once set, as nothing here leaves the mode again.
    bool isImmersive = false;
};

struct FakeBrowser final : Browser {
    using Browser::Browser;

    std::vector<std::string> opened;

private:
    // Reports success before returning, so `done` must be ready to run inside the caller's own
    // request.
    void launch(const std::string& address, OnLaunched done) override {
        opened.push_back(address);
        done(true);
    }
};

// Plain notifications pile up, duplicates included, while a second reminder with the same id
// replaces the first. Cancelling one sort leaves the other alone.
struct FakeNotifications final : Notifications {
    void schedule(const Notification& notification) override { scheduled.push_back(notification); }
    void cancelAll() override { scheduled.clear(); }
    void scheduleReminder(std::int32_t id, const Notification& reminder) override {
        reminders[id] = reminder;
    }
    void cancelReminder(std::int32_t id) override { reminders.erase(id); }
    void cancelAllReminders() override { reminders.clear(); }

    std::vector<Notification> scheduled;
    std::map<std::int32_t, Notification> reminders;
};

/// The on-device game services without their file, writing down the scores they are given.
struct FakeGameServices final : LocalGameServices {
    FakeGameServices(const Settings& settings, Dialogs& dialogs) : LocalGameServices({}, settings, dialogs) {}

    void submitScore(std::int64_t totalScore) override {
        // A score given while signed out still reaches the base class, but leaves `lastScore` as
        // it was.
        if (isSignedIn()) lastScore = totalScore;
        LocalGameServices::submitScore(totalScore);
    }

    std::optional<std::int64_t> lastScore;
};

}  // namespace quorvel
