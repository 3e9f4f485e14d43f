#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace quorvel {

/// Calls `work` with every index below `count`, on all cores. An exception reaches the caller.
template <class Work>
void forEachInParallel(std::size_t count, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace quorvel
