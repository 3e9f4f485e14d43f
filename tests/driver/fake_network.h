#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/desktop/transport.h"
#include "platform/mailbox.h"
#include "platform/reachability.h"

namespace quorvel {

/// The network under the real backend client. It serves the backend's files, and answers at the next tick.
class FakeNetwork final : public Transport, public Reachability {
public:
    explicit FakeNetwork(Mailbox& gameThread) : _gameThread(gameThread) {}

    /// Served in place of whatever location ends in the key; an empty value makes that request fail.
    std::map<std::string, std::optional<std::string>> answers;
    /// Every location asked for, oldest first.
    std::vector<std::string> requests;

    void setReachable(bool isReachable) {
        if (std::exchange(_isReachable, isReachable) != isReachable)
            _gameThread.post([this] { onChanged(); });
    }
    /// Keeps answers back until `release`.
    void stall() { _isStalled = true; }
    void release() {
        _isStalled = false;
        for (auto& answer : std::exchange(_stalledAnswers, {})) _gameThread.post(std::move(answer));
    }
    /// For when whoever asked is gone.
    void dropStalledAnswers() { _stalledAnswers.clear(); }

    bool isReachable() const override { return _isReachable; }
    void check(std::function<void(bool)> done) override {
        _gameThread.post([this, done = std::move(done)] { done(_isReachable); });
    }

    void fetch(Request request, Backend::OnBytes done) override {
        requests.push_back(request.location);
        _stalledAnswers.emplace_back([done = std::move(done), bytes = answerTo(request)] { done(bytes); });
        if (!_isStalled) release();
    }

private:
    std::optional<std::string> answerTo(const Request& request) const {
        if (!_isReachable) return std::nullopt;
        for (const auto& [ending, answer] : answers) {
            if (request.location.ends_with(ending)) return answer;
        }
        return readLocal(request);
    }

    Mailbox& _gameThread;
    bool _isReachable = true;
    bool _isStalled = false;
    std::vector<std::function<void()>> _stalledAnswers;
};

}  // namespace quorvel
