/*
 * Turns the game's calls into orders and sends them to the notifier from a worker thread, so that
 * the game never waits for the bus or for a process to start. Orders pass through the worker's
 * inbox in sequence, and clicks return through the game's mailbox. The start of a key decides what
 * a cancellation reaches: plain notifications and reminders are kept apart by it.
 */
#include "platform/desktop/notifier_client.h"

#include <fmt/format.h>
#include <glib.h>

#include <thread>

#include "engine/core/wall_clock.h"
#include "platform/desktop/notifier_protocol.h"
#include "platform/desktop/own_session.h"
#include "platform/desktop/session_bus.h"

namespace quorvel {
namespace {

constexpr const char* PLAIN_KEYS = "plain/";
constexpr const char* REMINDER_KEYS = "reminder/";
// How long a freshly started notifier may take to accept its first order.
constexpr std::chrono::seconds NOTIFIER_START_LIMIT{5};
constexpr std::chrono::milliseconds RETRY_PAUSE{10};

// The closing slash keeps one key from being the start of another.
std::string reminderKey(std::int32_t id) {
    return fmt::format("{}{}/", REMINDER_KEYS, id);
}

std::string channelOf(const std::filesystem::path& dataFolder) {
    std::error_code ignored;
    // Resolved first, so that different spellings of one folder give the same channel. The
    // hexadecimal digest can stand in a bus name, where slashes cannot.
    const std::string path = std::filesystem::weakly_canonical(dataFolder, ignored);
    g_autofree char* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, path.c_str(), -1);
    return digest;
}

}  // namespace

// send() is called from outside, while run() and hand() belong to the worker's own thread, which
// alone touches _bus and _hasGivenUp.
class NotifierClient::Worker {
public:
    Worker(Setup setup, Mailbox& gameThread) : _setup(std::move(setup)), _gameThread(gameThread) {}

    void send(NotifierOrder order) {
        _inbox.post([this, order = std::move(order)] { hand(order); });
    }

private:
    void run(const std::stop_token& stop) {
        // A stop request alone does not end a blocking turn of the context, so this wakes it.
        const std::stop_callback rouse(stop, [this] { g_main_context_wakeup(_context.get()); });
        // GDBus delivers to the context that is the thread's default at the time of registering,
        // so this must come before the bus is made.
        g_main_context_push_thread_default(_context.get());
        _bus.emplace().listen(gameBusName(_channel), [this](const std::string& payload) {
            // Holds copies, since the worker may be gone by the time the game thread runs this.
            _gameThread.post([onClicked = _setup.onClicked, payload] { onClicked(payload); });
        });
        // An order posted between delivering and waiting is not missed, as its wake-up makes the
        // next turn return at once.
        for (_inbox.deliver(); !stop.stop_requested(); _inbox.deliver()) {
            g_main_context_iteration(_context.get(), true);
        }
        // Catches orders that were posted after the last delivery but before the stop was seen.
        _inbox.deliver();
        _bus.reset();
        g_main_context_pop_thread_default(_context.get());
    }

    void hand(const NotifierOrder& order) {
        const auto tell = [&] { return _bus->tell(notifierBusName(_channel), order.encode()); };
        // Where no notifier runs there is nothing to cancel.
        if (tell() || !order.notification || !_bus->offers(NOTIFICATION_SERVER)) return;

        std::vector<std::string> command{_setup.notifierProgram, _channel};
        command.insert(command.end(), _setup.gameCommand.begin(), _setup.gameCommand.end());
        if (_hasGivenUp || !startDetached(std::move(command))) return;
        const auto deadline = std::chrono::steady_clock::now() + NOTIFIER_START_LIMIT;
        // The new process needs a moment to take its bus name, so the order is offered every 10 ms
        // until it is accepted or 5 s have passed. Later orders wait in the inbox meanwhile. After
        // giving up, each is still offered once, but no further notifier is started.
        while (!_hasGivenUp && !tell()) {
            std::this_thread::sleep_for(RETRY_PAUSE);
            _hasGivenUp = std::chrono::steady_clock::now() > deadline;
        }
    }

    Setup _setup;
    Mailbox& _gameThread;
    std::string _channel = channelOf(_setup.dataFolder);
    bool _hasGivenUp = false;
    std::unique_ptr<GMainContext, decltype(&g_main_context_unref)> _context{g_main_context_new(),
                                                                            g_main_context_unref};
    std::optional<SessionBus> _bus;
    Mailbox _inbox{[this] { g_main_context_wakeup(_context.get()); }};
    // Declared last: the thread starts when all it uses exists, and is stopped and joined before
    // any of that is destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { run(stop); }};
};

NotifierClient::NotifierClient(Setup setup, Mailbox& gameThread)
    : _resourceFolder(setup.resourceFolder),
      _worker(std::make_unique<Worker>(std::move(setup), gameThread)) {}

// Defined here, where Worker is a complete type.
NotifierClient::~NotifierClient() = default;

void NotifierClient::schedule(const Notification& notification) {
    // A random key keeps plain notifications from replacing one another.
    g_autofree char* unique = g_uuid_string_random();
    scheduleUnder(fmt::format("{}{}", PLAIN_KEYS, unique), notification, notification.payload);
}

void NotifierClient::cancelAll() {
    _worker->send({PLAIN_KEYS});
}

void NotifierClient::scheduleReminder(std::int32_t id, const Notification& notification) {
    // Scheduling an id again replaces its pending reminder, because the order first cancels its
    // own key.
    scheduleUnder(reminderKey(id), notification, "");
}

void NotifierClient::cancelReminder(std::int32_t id) {
    _worker->send({reminderKey(id)});
}

void NotifierClient::cancelAllReminders() {
    _worker->send({REMINDER_KEYS});
}

void NotifierClient::scheduleUnder(std::string key, const Notification& notification, std::string payload) {
    const std::string headline = notification.alert.empty() ? "" : ": " + notification.alert;
    // The due time is absolute and fixed here, so time spent in the inbox does not delay it: 90
    // seconds become now plus 90,000 ms.
    _worker->send(
        {std::move(key),
         ScheduledNotification{
             .dueMs = nowMs() + static_cast<double>(notification.delaySeconds) * MS_PER_SECOND,
             .summary = notification.title + headline,
             .body = notification.body,
             .actionLabel = notification.actionLabel,
             .pictureFile = notification.picture.empty() ? "" : _resourceFolder / notification.picture,
             .payload = std::move(payload)}});
}

}  // namespace quorvel
