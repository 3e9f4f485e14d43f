/*
 * Decides whether the network is up by probing the backend's address, with a second try before
 * giving up. Both check, on demand, and update, at intervals, end in probe, which stores the
 * verdict and announces a change.
 */
#include "platform/desktop/backend_reachability.h"

#include <utility>

#include "platform/web_address.h"

namespace quorvel {
namespace {

// Losing the network ends a running mission, so one lost request must not count as that.
constexpr int ATTEMPTS = 2;

}  // namespace

void BackendReachability::check(std::function<void(bool)> done) {
    if (isWebAddress(_base)) return probe(ATTEMPTS, std::move(done));
    // A folder needs no probe, but the answer is still posted, so done does not run inside check.
    _gameThread.post([done = std::move(done)] { done(true); });
}

void BackendReachability::update(Clock::time_point now) {
    if (!isWebAddress(_base) || _isWatching || now < _nextLook) return;
    // Keeps a slow look from overlapping the next one.
    _isWatching = true;
    _nextLook = now + PROBE_INTERVAL;
    probe(ATTEMPTS, [this](bool) { _isWatching = false; });
}

void BackendReachability::probe(int attemptsLeft, std::function<void(bool)> done) {
    _transport.fetch({.location = _base, .isProbe = true},
                     [this, attemptsLeft, done = std::move(done)](const std::optional<std::string>& answer) {
                         const bool hasAnswered = answer.has_value();
                         if (!hasAnswered && attemptsLeft > 1) return probe(attemptsLeft - 1, done);
                         // The new state is stored before onChanged runs, and an unchanged verdict
                         // announces nothing.
                         if (std::exchange(_isReachable, hasAnswered) != hasAnswered) onChanged();
                         done(hasAnswered);
                     });
}

}  // namespace quorvel
