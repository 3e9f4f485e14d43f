/*
 * Translates orders to and from the JSON text that passes between the game and the notifier. An
 * order without a notification only cancels.
 */
#include "platform/desktop/notifier_protocol.h"

#include <nlohmann/json.hpp>

namespace quorvel {

using Json = nlohmann::json;

// Reading requires each of these fields, so a text that lacks one is rejected by decode().
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScheduledNotification, dueMs, summary, body, actionLabel, pictureFile,
                                   payload)

std::string NotifierOrder::encode() const {
    Json json{{"key", key}};
    if (notification) json["notification"] = *notification;
    // Invalid UTF-8 is replaced, where the default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<NotifierOrder> NotifierOrder::decode(const std::string& text) {
    try {
        const Json json = Json::parse(text);
        NotifierOrder order{.key = json.at("key")};
        if (json.contains("notification")) json.at("notification").get_to(order.notification.emplace());
        return order;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace quorvel
