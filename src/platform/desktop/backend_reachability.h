#pragma once

#include <chrono>
#include <string>

#include "platform/desktop/transport.h"
#include "platform/mailbox.h"
#include "platform/reachability.h"

namespace quorvel {

/// The network counts as reachable while the backend's host answers, and always when the backend is a folder.
class BackendReachability final : public Reachability {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds PROBE_INTERVAL{5};

    BackendReachability(std::string base, Transport& transport, Mailbox& gameThread)
        : _base(std::move(base)), _transport(transport), _gameThread(gameThread) {}

    bool isReachable() const override { return _isReachable; }
    void check(std::function<void(bool)> done) override;

    /// Looks again when the last look is old enough.
    void update(Clock::time_point now);

private:
    void probe(int attemptsLeft, std::function<void(bool)> done);

    std::string _base;
    Transport& _transport;
    Mailbox& _gameThread;
    bool _isReachable = true;
    bool _isWatching = false;
    Clock::time_point _nextLook;
};

}  // namespace quorvel
