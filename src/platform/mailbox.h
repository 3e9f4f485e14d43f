#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvel {

/// Carries callbacks from any thread to the one that calls `deliver`.
class Mailbox {
public:
    /// `wake` runs on the posting thread, and rouses a receiver that sleeps.
    explicit Mailbox(std::function<void()> wake = [] {}) : _wake(std::move(wake)) {}

    void post(std::function<void()> letter) {
        {
            const std::scoped_lock lock(_mutex);
            _letters.push_back(std::move(letter));
        }
        _wake();
    }

    /// What is posted meanwhile waits for the next delivery.
    void deliver() {
        for (const auto& letter : takeAll()) letter();
    }

private:
    std::vector<std::function<void()>> takeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_letters, {});
    }

    std::function<void()> _wake;
    std::mutex _mutex;
    std::vector<std::function<void()>> _letters;
};

}  // namespace quorvel
