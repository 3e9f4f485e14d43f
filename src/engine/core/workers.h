#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/owner.h"

namespace quorvel {

/// Runs slow work off the game thread and brings its result back.
class Workers {
public:
    enum class Mode {
        threads,
        /// Work is done on the game thread at the next delivery, so that a run can be repeated exactly.
        deferred,
    };
    using Completion = std::function<void()>;

    explicit Workers(Mode mode);
    ~Workers();

    /// `work` must not touch the game. What it returns runs on the game thread, unless the owner has died.
    void run(const Owner& owner, std::function<Completion()> work);

    void deliver();

private:
    struct Job;

    Mode _mode;
    std::vector<Job> _jobs;
};

}  // namespace quorvel
