/*
 * Lets two processes on the user's D-Bus session send each other text. A listener registers an
 * object and claims a bus name; a teller calls the object's method and blocks until it is answered
 * or the call fails. Bus queries and messages share one blocking helper, where an error or a
 * timeout becomes an empty reply. Incoming messages are handled only while the GLib main context
 * of the connecting thread runs. Without a connection, listening, telling and asking for a service
 * give false.
 */
#include "platform/desktop/session_bus.h"

#include <gio/gio.h>

#include <filesystem>

namespace quorvel {
namespace {

constexpr const char* PEER_PATH = "/org/quorvel/Peer";
constexpr const char* PEER_INTERFACE = "org.quorvel.Peer";
constexpr const char* PEER_DESCRIPTION = R"(<node><interface name="org.quorvel.Peer">
    <method name="Tell"><arg type="s" direction="in"/></method>
</interface></node>)";
constexpr int CALL_TIME_LIMIT_MS = 2000;
constexpr guint32 NAME_GRANTED = 1;

using Reply = std::unique_ptr<GVariant, decltype(&g_variant_unref)>;

// Takes over the floating reference that g_variant_new returns, so callers pass a fresh value and
// never release it.
Reply call(GDBusConnection* connection, const char* name, const char* path, const char* interface,
           const char* method, GVariant* arguments) {
    // With auto-start off, a call to a name that nobody owns fails instead of launching a service.
    return {
        g_dbus_connection_call_sync(connection, name, path, interface, method, arguments, nullptr,
                                    G_DBUS_CALL_FLAGS_NO_AUTO_START, CALL_TIME_LIMIT_MS, nullptr, nullptr),
        g_variant_unref};
}

Reply askBus(GDBusConnection* connection, const char* method, GVariant* arguments = nullptr) {
    constexpr const char* BUS = "org.freedesktop.DBus";
    return call(connection, BUS, "/org/freedesktop/DBus", BUS, method, arguments);
}

GDBusConnection* connect() {
    // Asked for a session that does not exist, GLib would start one and leave it running.
    std::error_code ignored;
    if (!g_getenv("DBUS_SESSION_BUS_ADDRESS") &&
        !std::filesystem::is_socket(std::filesystem::path(g_get_user_runtime_dir()) / "bus", ignored)) {
        return nullptr;
    }
    g_autofree char* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!address) return nullptr;
    // This makes a connection of its own, not GLib's shared one, so the destructor can close it
    // without cutting off other users in the process.
    constexpr auto FLAGS = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    return g_dbus_connection_new_for_address_sync(address, FLAGS, nullptr, nullptr, nullptr);
}

void onTell(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* arguments,
            GDBusMethodInvocation* invocation, void* onMessage) {
    const char* message = nullptr;
    // The & borrows the text from the arguments, so nothing is freed here.
    g_variant_get(arguments, "(&s)", &message);
    (*static_cast<std::function<void(const std::string&)>*>(onMessage))(message);
    // The answer goes out after the handler has returned. A slow handler therefore uses up the
    // teller's time limit.
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

}  // namespace

SessionBus::SessionBus() : _connection(connect(), g_object_unref) {}

SessionBus::~SessionBus() {
    if (!_connection) return;
    if (_registration) g_dbus_connection_unregister_object(_connection.get(), _registration);
    // Answers still queued have to leave before the connection closes, or their tellers would see
    // a failure.
    g_dbus_connection_flush_sync(_connection.get(), nullptr, nullptr);
    g_dbus_connection_close_sync(_connection.get(), nullptr, nullptr);
}

bool SessionBus::listen(const std::string& name, std::function<void(const std::string&)> onMessage) {
    if (!_connection) return false;
    // Stored before the object is registered, because GLib is given the address of this member and
    // may call through it from then on.
    _onMessage = std::move(onMessage);
    static constexpr GDBusInterfaceVTable METHODS{.method_call = onTell};
    g_autoptr(GDBusNodeInfo) node = g_dbus_node_info_new_for_xml(PEER_DESCRIPTION, nullptr);
    _registration = g_dbus_connection_register_object(_connection.get(), PEER_PATH, *node->interfaces,
                                                      &METHODS, &_onMessage, nullptr, nullptr);
    // The name comes after the object, so whoever sees the name finds something to call. Without
    // queueing, a name in use is refused at once; a failed call leaves the answer at 0, which also
    // counts as a refusal.
    const Reply reply = askBus(_connection.get(), "RequestName",
                               g_variant_new("(su)", name.c_str(), G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE));
    guint32 answer = 0;
    if (reply) g_variant_get(reply.get(), "(u)", &answer);
    return answer == NAME_GRANTED;
}

bool SessionBus::tell(const std::string& name, const std::string& message) {
    return _connection && call(_connection.get(), name.c_str(), PEER_PATH, PEER_INTERFACE, "Tell",
                               g_variant_new("(s)", message.c_str()));
}

bool SessionBus::offers(const std::string& name) {
    if (!_connection) return false;
    for (const char* listing : {"ListNames", "ListActivatableNames"}) {
        const Reply reply = askBus(_connection.get(), listing);
        if (!reply) continue;
        g_autofree const char** names = nullptr;
        // Only the array is freed; its strings belong to the reply, which must outlive it.
        g_variant_get(reply.get(), "(^a&s)", &names);
        if (g_strv_contains(names, name.c_str())) return true;
    }
    return false;
}

}  // namespace quorvel
