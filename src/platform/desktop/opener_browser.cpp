#include "platform/desktop/opener_browser.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/desktop/own_session.h"

namespace quorvel {
namespace {

/// An opener that fails does so at once. One that still runs after this has handed the page on to a
/// browser, which it may wait for as long as the browser is open.
constexpr std::chrono::milliseconds GRACE{2000};

/// Whether the child ends within the time. One whose end cannot be watched is taken to run on.
bool endsWithin(pid_t child, std::chrono::milliseconds time) {
    // Debian's C library declares pidfd_open without C linkage for C++, so it is called by its number.
    const auto watch = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (watch < 0) return false;
    pollfd ending{.fd = watch, .events = POLLIN, .revents = 0};
    const bool hasEnded = poll(&ending, 1, static_cast<int>(time.count())) == 1;
    close(watch);
    return hasEnded;
}

/// Of a child that has ended, but is not yet reaped.
bool hasSucceeded(pid_t child) {
    siginfo_t end{};
    return waitid(P_PID, static_cast<id_t>(child), &end, WEXITED | WNOWAIT) == 0 &&
           end.si_code == CLD_EXITED && end.si_status == 0;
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

OpenerBrowser::OpenerBrowser(Dialogs& dialogs, Mailbox& gameThread, std::filesystem::path resourceFolder,
                             std::string opener)
    : Browser(dialogs, std::move(resourceFolder)),
      _opener(std::move(opener)),
      _line(std::make_shared<Line>(gameThread)) {}

OpenerBrowser::~OpenerBrowser() {
    _line->close();
}

// The verdict is posted before the opener is reaped, so whoever sees it gone knows that its verdict is out.
void OpenerBrowser::launch(const std::string& address, OnLaunched done) {
    std::thread([line = _line, command = std::vector{_opener, address}, done = std::move(done)]() mutable {
        const std::optional<pid_t> opener = startChild(std::move(command));
        if (!opener) return line->post(std::move(done), false);
        line->post(std::move(done), !endsWithin(*opener, GRACE) || hasSucceeded(*opener));
        waitpid(*opener, nullptr, 0);
    }).detach();
}

}  // namespace quorvel
