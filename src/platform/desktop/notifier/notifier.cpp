/*
 * Waits for orders on the session bus, keeps them by key until they are due, and then shows them
 * through libnotify. Everything runs on one thread: orders, clicks and closings are all dispatched
 * while waitForEvents() turns GLib's default context. A notification moves from _pending to
 * _shown, and leaves there when it is closed or its server goes away.
 */
#include "platform/desktop/notifier/notifier.h"

#include <fmt/format.h>
#include <gio/gio.h>

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "platform/desktop/own_session.h"

namespace quorvel {
namespace {

// The game cancels everything just before it schedules anew, and speaks only after starting this process.
constexpr double LINGER_MS = 1500;
// Timers stand still while the machine sleeps, so the date is looked at afresh this often.
constexpr double LONGEST_WAIT_MS = 30 * MS_PER_SECOND;

/// Yard names come from the backend, and must not be read as markup.
std::string plainBody(const std::string& text) {
    GList* abilities = notify_get_server_caps();
    const bool readsMarkup =
        g_list_find_custom(abilities, "body-markup", reinterpret_cast<GCompareFunc>(g_strcmp0));
    // The caller owns both the list and its strings.
    g_list_free_full(abilities, g_free);
    if (!readsMarkup) return text;
    g_autofree char* escaped = g_markup_escape_text(text.c_str(), -1);
    return escaped;
}

}  // namespace

bool Notifier::run() {
    if (!_bus.listen(notifierBusName(_channel), [this](const std::string& text) { obey(text); }))
        return false;
    notify_init("Quorvel");
    // A server that dies takes its notifications with it, and never reports them closed. Watching it also
    // ends this process together with the session.
    const auto onServerGone = [](GDBusConnection*, const char*, void* self) {
        static_cast<Notifier*>(self)->_shown.clear();
    };
    const guint watch = g_bus_watch_name(G_BUS_TYPE_SESSION, NOTIFICATION_SERVER,
                                         G_BUS_NAME_WATCHER_FLAGS_NONE, nullptr, onServerGone, this, nullptr);
    // Ends after 1500 ms without anything pending or on show. If the last entry is cancelled at
    // 1000 ms, the loop lasts until 2500 ms, which leaves time for a new order.
    for (double busyMs = nowMs(); nowMs() < busyMs + LINGER_MS;) {
        const bool wasIdle = isIdle();
        double waitMs = wasIdle ? LINGER_MS : LONGEST_WAIT_MS;
        // Shortens the wait to the earliest due time: one due in 12 s gives 12,000 ms instead of
        // 30,000. For an overdue one the result is negative, and waitForEvents() makes it zero.
        for (const auto& [key, pending] : _pending) waitMs = std::min(waitMs, pending.dueMs - nowMs());
        waitForEvents(waitMs);
        showWhatIsDue();
        if (!wasIdle || !isIdle()) busyMs = nowMs();
    }
    g_bus_unwatch_name(watch);
    notify_uninit();
    return true;
}

void Notifier::waitForEvents(double ms) {
    g_autoptr(GSource) alarm = g_timeout_source_new(static_cast<guint>(std::max(ms, 0.0)));
    g_source_set_callback(
        alarm, [](void*) { return gboolean{G_SOURCE_REMOVE}; }, nullptr, nullptr);
    g_source_attach(alarm, nullptr);
    // Blocks until something is dispatched, at the latest the alarm, so it may return well before
    // the time is up.
    g_main_context_iteration(nullptr, true);
    // An alarm that has not gone off is still attached to the context, and would end a later wait
    // early.
    g_source_destroy(alarm);
}

void Notifier::obey(const std::string& message) {
    const std::optional<NotifierOrder> order = NotifierOrder::decode(message);
    if (!order) return;
    // The key "reminder/" removes every pending reminder, while "reminder/7/" leaves
    // "reminder/70/" alone. What is already on show stays.
    std::erase_if(_pending, [&](const auto& entry) { return entry.first.starts_with(order->key); });
    if (order->notification) _pending[order->key] = *order->notification;
}

void Notifier::showWhatIsDue() {
    std::erase_if(_pending, [this](const auto& entry) {
        const bool isDue = entry.second.dueMs <= nowMs();
        // Changes _shown but not _pending, so the walk over _pending is not disturbed. One that
        // fell due during sleep is shown late, not dropped.
        if (isDue) show(entry.second);
        return isDue;
    });
}

void Notifier::show(const ScheduledNotification& notification) {
    const std::string& picture = notification.pictureFile;
    Shown shown{{notify_notification_new(notification.summary.c_str(), plainBody(notification.body).c_str(),
                                         picture.empty() ? "quorvel" : picture.c_str()),
                 g_object_unref},
                notification.payload};
    // Taken now, because the owning pointer is moved into the map below, where this address is the
    // key.
    NotifyNotification* handle = shown.handle.get();

    const NotifyActionCallback onAction = [](NotifyNotification* clicked, char*, void* self) {
        auto& notifier = *static_cast<Notifier*>(self);
        // The payload lives in the entry that the closed signal erases, so it is used before
        // closing.
        notifier.openGame(notifier._shown.at(clicked).payload);
        notify_notification_close(clicked, nullptr);
    };
    // "default" is the action for a click on the notification itself. The labelled button below
    // does the same.
    notify_notification_add_action(handle, "default", "Open", onAction, this, nullptr);
    if (!notification.actionLabel.empty()) {
        notify_notification_add_action(handle, "open", notification.actionLabel.c_str(), onAction, this,
                                       nullptr);
    }
    const auto onClosed = +[](NotifyNotification* closed, Notifier* self) { self->_shown.erase(closed); };
    g_signal_connect(handle, "closed", G_CALLBACK(onClosed), this);

    // If showing fails, the local owner releases the handle and the notification is gone, as it
    // has no second try.
    if (notify_notification_show(handle, nullptr)) _shown.emplace(handle, std::move(shown));
}

void Notifier::openGame(const std::string& payload) {
    // A running game takes the payload over the bus. Only when none does is a new one started,
    // with "--notification=PAYLOAD" added unless the payload is empty.
    if (_bus.tell(gameBusName(_channel), payload)) return;
    std::vector<std::string> command = _gameCommand;
    if (!payload.empty()) command.push_back(fmt::format("{}={}", NOTIFICATION_FLAG, payload));
    startDetached(std::move(command));
}

}  // namespace quorvel
