/*
 * Gives tests a progress store over storage in memory, reached through the static calls of Saved,
 * with its notices collected for checking.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/memory_storage.h"
#include "engine/core/random.h"
#include "model/shared_object_model.h"

namespace quorvel {

using Saved = SharedObjectModel;

inline constexpr std::string_view BLUEFIELD = "Bluefield Yard";

/// A new installation's progress over a storage in memory.
class SavedGameTest : public testing::Test {
protected:
    SavedGameTest() { restart(); }

    void restart() {
        // The storage keeps its rows, so the new store loads what the old one saved. The old store
        // ends before the notices are cleared, so the list then holds only what the new one tells.
        store.reset();
        notices.clear();
        store.emplace(storage, [this](const ProgressNotice& notice) { notices.push_back(notice); });
    }

    /// Gives the id.
    static std::string addLocomotive(std::string_view model, std::string_view yard = BLUEFIELD) {
        const auto locomotive = LocomotiveRecord::bought(model);
        Saved::add_locomotive(locomotive, yard);
        return locomotive.id;
    }

    SeededRandom chance{1};
    MemoryStorage storage;
    std::vector<ProgressNotice> notices;
    std::optional<ProgressStore> store;
};

}  // namespace quorvel
