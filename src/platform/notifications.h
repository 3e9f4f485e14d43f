#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quorvel {

struct Notification {
    std::int64_t delaySeconds = 0;
    std::string title;
    /// A short headline, shown with the title.
    std::string alert;
    std::string body;
    /// The label of its button; it has none when this is empty.
    std::string actionLabel;
    /// A file under the resource directory.
    std::string picture;
    std::string payload;

    bool operator==(const Notification&) const = default;
};

/// Notifications that arrive also after the game has quit. Reminders are kept apart from the others: neither
/// kind is cancelled with the other. This base class is the service when it is switched off.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void schedule(const Notification&) {}
    virtual void cancelAll() {}

    /// Replaces the reminder with the same id.
    virtual void scheduleReminder(std::int32_t /*id*/, const Notification&) {}
    virtual void cancelReminder(std::int32_t /*id*/) {}
    virtual void cancelAllReminders() {}

    /// A tapped reminder only brings the game forward, and is not reported.
    std::function<void(const std::string& payload)> onTapped = [](const std::string&) {};
};

}  // namespace quorvel
