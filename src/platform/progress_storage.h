#pragma once

#include <functional>
#include <map>
#include <string>

namespace quorvel {

/// Keeps texts by key on the device, and beside them a copy from the last start that found them sound.
class ProgressStorage {
public:
    using Rows = std::map<std::string, std::string, std::less<>>;

    enum class Condition {
        sound,
        /// What is stored makes no sense any more.
        damaged,
        /// There is a store, but the device will not let it be read. It takes no commits in this run.
        inaccessible,
    };

    struct Contents {
        Condition condition = Condition::sound;
        /// Empty unless the store is sound.
        Rows rows;
    };

    virtual ~ProgressStorage() = default;

    virtual Contents load() = 0;
    /// Stores all of the rows or, giving false, none of them. Other keys keep their values.
    virtual bool commit(const Rows& rows) = 0;

    /// Replaces the copy by what is stored now.
    virtual void keepCopy() = 0;
    /// Empty when there is no readable copy.
    virtual Rows loadCopy() = 0;

    /// Puts the store away untouched, for good, and goes on with one that holds the given rows. When that
    /// cannot be done the store stays where it is, and every commit tries this first.
    virtual void setAside(const Rows& replacement) = 0;
};

}  // namespace quorvel
