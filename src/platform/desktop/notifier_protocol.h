#pragma once

#include <optional>
#include <string>

// What the game and quorvel-notifier say to each other. Each data folder has a notifier of its own, and a
// `channel` made from the folder's path keeps the pairs apart on the bus.
namespace quorvel {

/// How a game that a notification starts is given the payload.
inline constexpr const char* NOTIFICATION_FLAG = "--notification";

inline std::string gameBusName(const std::string& channel) {
    return "org.quorvel.Game.c" + channel;
}
inline std::string notifierBusName(const std::string& channel) {
    return "org.quorvel.Notifier.c" + channel;
}

struct ScheduledNotification {
    /// Milliseconds since the epoch.
    double dueMs = 0;
    std::string summary;
    std::string body;
    std::string actionLabel;
    std::string pictureFile;
    /// Empty when a click only brings the game forward.
    std::string payload;
};

/// Cancels every notification whose key starts with `key`, then schedules one under that key if it is given.
struct NotifierOrder {
    std::string key;
    std::optional<ScheduledNotification> notification;

    std::string encode() const;
    static std::optional<NotifierOrder> decode(const std::string& text);
};

}  // namespace quorvel
