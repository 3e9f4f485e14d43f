/*
 * Queues work as futures, each paired with its owner's lifeline, and `deliver` runs the
 * completions of finished jobs on the thread that calls it.
 */
#include "engine/core/workers.h"

#include <chrono>
#include <future>

namespace quorvel {

struct Workers::Job {
    Lifeline owner;
    std::future<Completion> result;
};

Workers::Workers(Mode mode) : _mode(mode) {}

Workers::~Workers() = default;

void Workers::run(const Owner& owner, std::function<Completion()> work) {
    const auto policy = _mode == Mode::threads ? std::launch::async : std::launch::deferred;
    _jobs.push_back({owner.lifeline(), std::async(policy, std::move(work))});
}

void Workers::deliver() {
    // A completion may start more work, which waits for the next delivery.
    std::size_t next = 0;
    for (std::size_t left = _jobs.size(); left > 0; --left) {
        // A deferred future reports `deferred` and not `timeout`, so it passes this test and its
        // work runs inside `get` below.
        if (_jobs[next].result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            ++next;
            continue;
        }
        // The job leaves the list before its completion runs, since that completion may call `run`
        // and make `_jobs` reallocate.
        Job job = std::move(_jobs[next]);
        _jobs.erase(_jobs.begin() + static_cast<std::ptrdiff_t>(next));
        if (job.owner.isAlive()) job.result.get()();
    }
}

}  // namespace quorvel
