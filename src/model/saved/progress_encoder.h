#pragma once

#include <string>
#include <vector>

#include "model/saved/progress.h"
#include "platform/progress_storage.h"

namespace quorvel {

/// Turns progress into the store's rows of JSON. It remembers what it has seen, and only encodes the rest.
class ProgressEncoder {
public:
    /// Adds a row for every key whose value differs from the last call's.
    void addChanges(const Progress& progress, ProgressStorage::Rows& rows);

private:
    template <class T>
    std::string update(std::optional<T>& seen, const std::optional<T>& value);
    std::string update(Yards& seen, const Yards& yards);

    Progress _seen;
    /// One for each yard seen: a change rarely touches more than one of them.
    std::vector<std::string> _yardTexts;
};

}  // namespace quorvel
