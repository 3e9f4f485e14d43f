#pragma once

#include <functional>

namespace quorvel {

class Reachability {
public:
    virtual ~Reachability() = default;

    /// The last known answer; never blocks.
    virtual bool isReachable() const = 0;
    /// Looks afresh, and reports what it found.
    virtual void check(std::function<void(bool isReachable)> done) = 0;

    std::function<void()> onChanged = [] {};
};

}  // namespace quorvel
