#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/mailbox.h"
#include "platform/notifications.h"

namespace quorvel {

/// Hands notifications to quorvel-notifier, which it starts when there is something to hold. The talking is
/// done on a thread of its own, and what is still unsaid is said before the destructor returns. Without a
/// notification server everything is dropped.
class NotifierClient final : public Notifications {
public:
    struct Setup {
        std::filesystem::path notifierProgram;
        std::filesystem::path dataFolder;
        std::filesystem::path resourceFolder;
        /// Starts this game again.
        std::vector<std::string> gameCommand;
        /// Runs on the game thread for each click, with an empty payload for a reminder.
        std::function<void(const std::string& payload)> onClicked;
    };

    NotifierClient(Setup setup, Mailbox& gameThread);
    ~NotifierClient() override;

    void schedule(const Notification& notification) override;
    void cancelAll() override;
    void scheduleReminder(std::int32_t id, const Notification& notification) override;
    void cancelReminder(std::int32_t id) override;
    void cancelAllReminders() override;

private:
    class Worker;

    void scheduleUnder(std::string key, const Notification& notification, std::string payload);

    std::filesystem::path _resourceFolder;
    std::unique_ptr<Worker> _worker;
};

}  // namespace quorvel
