#pragma once

#include <functional>
#include <memory>
#include <string>

using GDBusConnection = struct _GDBusConnection;

namespace quorvel {

/// The bus name of the desktop's notification server.
inline constexpr const char* NOTIFICATION_SERVER = "org.freedesktop.Notifications";

/// The user's D-Bus session, over which the game and its notifier tell each other lines of text. Messages
/// arrive through the GLib main context of the thread that made the connection.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();

    /// False when another process listens under that name already.
    bool listen(const std::string& name, std::function<void(const std::string&)> onMessage);
    /// Waits until the message has been taken; false when nobody took it.
    bool tell(const std::string& name, const std::string& message);
    /// Whether a service runs, or the bus can start it.
    bool offers(const std::string& name);

private:
    std::unique_ptr<GDBusConnection, void (*)(void*)> _connection;
    std::function<void(const std::string&)> _onMessage;
    unsigned _registration = 0;
};

}  // namespace quorvel
