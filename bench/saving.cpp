// How long a change takes to commit in a late game, on the real store.

#include <stdexcept>

#include "engine/core/random.h"
#include "figures.h"
#include "model/shared_object_model.h"
#include "model/tables/states.h"
#include "platform/desktop/sqlite_storage.h"
#include "support/temp_folder.h"

namespace quorvel {
namespace {

constexpr int LOCOMOTIVES_PER_YARD = 8;
constexpr int SAVES = 3000;

void buyEveryYard() {
    const SaveTransaction asOne;
    for (const StateTableRow& state : STATES) {
        SharedObjectModel::add_yard(state.yard, state.name);
        for (int i = 0; i < LOCOMOTIVES_PER_YARD; ++i) {
            SharedObjectModel::add_locomotive(LocomotiveRecord::bought(rng().pick(LOCOMOTIVES).model),
                                              state.yard);
        }
    }
}

/// The costliest kind of change: it alters the length of the list of yards, which is then written whole.
void sendOrReturn(const LocomotiveRecord& locomotive) {
    const SaveTransaction asOne;
    SharedObjectModel::update_coins(1);
    if (locomotive.isInYard) {
        SharedObjectModel::add_locomotive_to_work_list(locomotive.id, 1.8e12, "Charleston");
    } else {
        SharedObjectModel::remove_locomotive_from_work_list(locomotive.id);
    }
}

std::vector<double> timeSaves() {
    const TempFolder folder;
    SeededRandom chance(1);
    SqliteStorage storage(folder.path());
    bool hasFailed = false;
    const ProgressStore store(storage, [&](const ProgressNotice&) { hasFailed = true; });
    buyEveryYard();

    std::vector<double> milliseconds(SAVES);
    for (double& sample : milliseconds) {
        const auto& locomotive =
            chance.pick(chance.pick(SharedObjectModel::get_yards_collection()).locomotives);
        sample = millisecondsOf([&] { sendOrReturn(locomotive); });
    }
    if (hasFailed) throw std::runtime_error("progress could not be saved in " + folder.path().string());
    return milliseconds;
}

const Measurement SAVING({"save_p99_ms"}, [] { return std::vector{percentile(timeSaves(), 0.99)}; });

}  // namespace
}  // namespace quorvel
