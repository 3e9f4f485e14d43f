#include "platform/desktop/opener_browser.h"

#include <glib.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>
#include <vector>

namespace quorvel {
namespace {

/// Whether the opener could be started and said that a browser took the address.
bool runOpener(std::string opener, std::string address) {
    std::vector<char*> arguments{opener.data(), address.data(), nullptr};
    constexpr auto FLAGS = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL |
                                                    G_SPAWN_STDERR_TO_DEV_NULL);
    int status = 0;
    const bool hasRun = g_spawn_sync("/", arguments.data(), nullptr, FLAGS, nullptr, nullptr, nullptr,
                                     nullptr, &status, nullptr);
    return hasRun && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

/// The way back to the game thread, which a waiting opener may outlive, as may a verdict that is on its way.
class OpenerBrowser::Line : public std::enable_shared_from_this<Line> {
public:
    explicit Line(Mailbox& gameThread) : _gameThread(&gameThread) {}

    void post(OnLaunched done, bool isOpen) {
        const std::scoped_lock lock(_mutex);
        if (!_gameThread) return;
        _gameThread->post([line = shared_from_this(), done = std::move(done), isOpen] {
            if (line->isOpen()) done(isOpen);
        });
    }

    bool isOpen() {
        const std::scoped_lock lock(_mutex);
        return _gameThread != nullptr;
    }

    void close() {
        const std::scoped_lock lock(_mutex);
        _gameThread = nullptr;
    }

private:
    std::mutex _mutex;
    Mailbox* _gameThread;
};

OpenerBrowser::OpenerBrowser(Dialogs& dialogs, Mailbox& gameThread, std::string opener)
    : Browser(dialogs), _opener(std::move(opener)), _line(std::make_shared<Line>(gameThread)) {}

OpenerBrowser::~OpenerBrowser() {
    _line->close();
}

void OpenerBrowser::launch(const std::string& address, OnLaunched done) {
    std::thread([line = _line, opener = _opener, address, done = std::move(done)]() mutable {
        const bool isOpen = runOpener(opener, address);
        line->post(std::move(done), isOpen);
    }).detach();
}

}  // namespace quorvel
