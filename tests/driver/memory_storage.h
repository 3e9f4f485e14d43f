#pragma once

#include <vector>

#include "platform/progress_storage.h"

namespace quorvel {

/// Saved progress in memory. Keep it while the app restarts, and it plays the part of the disk.
struct MemoryStorage : ProgressStorage {
    Rows rows;
    Rows copy;
    std::vector<Rows> setAsideStores;
    Condition condition = Condition::sound;
    bool failsWrites = false;
    int commits = 0;

    Contents load() override { return {condition, condition == Condition::sound ? rows : Rows()}; }

    bool commit(const Rows& changes) override {
        if (failsWrites || condition != Condition::sound) return false;
        for (const auto& [key, value] : changes) rows[key] = value;
        ++commits;
        return true;
    }

    void keepCopy() override { copy = rows; }
    Rows loadCopy() override { return copy; }

    void setAside(const Rows& replacement) override {
        setAsideStores.push_back(rows);
        rows = replacement;
        condition = Condition::sound;
    }
};

}  // namespace quorvel
