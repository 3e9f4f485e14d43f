/*
 * Rebuilds the yard's trains from the saved locomotives and brings back those whose work is over.
 * layoutTrainsInRailYard() keeps a fixed order: returns are saved first, the old berths are
 * cleared, then trains are placed anew from the updated records. The timer tick runs a full layout
 * only when some work is due and otherwise just rewrites the times left. The train in use is the
 * exception: it keeps its object through a layout.
 */
#include "yard/fleet/fleet.h"

#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "train/locomotive_models.h"
#include "yard/current_yard.h"
#include "yard/fleet/locomotive_icons.h"
#include "yard/fleet/return_rewards.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

/// By the number of locomotives of a kind, the piece of the first; each next one stands a row and a piece up.
constexpr std::array FIRST_PIECE{Piece::middle_track, Piece::left_track_1, Piece::left_track_1,
                                 Piece::left_track_2};
/// On all but the nearest row of a level, locomotives stand this much further down their track.
constexpr Point FARTHER_ROW_SHIFT{-50, 28};

bool isDue(const LocomotiveRecord& locomotive) {
    return !locomotive.isInYard && nowMs() >= locomotive.workEndTime;
}

/// "01h 25m 09s", "02h 0m 07s" or "0m 42s".
std::string formatWorkingTime(double ms) {
    const ClockParts time = clockParts(ms);
    const std::string rest =
        fmt::format("{:0{}}m {:02}s", time.minutes, time.minutes == 0 ? 1 : 2, time.seconds);
    return time.hours == 0 ? rest : fmt::format("{:02}h {}", time.hours, rest);
}

}  // namespace

ATrain* Fleet::find(std::string_view locomotiveId) const {
    const auto found =
        std::ranges::find_if(_berths, [&](const Berth& berth) { return berth.train->id == locomotiveId; });
    return found == _berths.end() ? nullptr : found->train.get();
}

void Fleet::layoutTrainsInRailYard() {
    const std::vector<LocomotiveRecord>& oldestFirst = currentYard().locomotives;
    // The list is held by reference while returns are being saved, so nothing called from this
    // loop may add or remove locomotives.
    for (auto next = oldestFirst.rbegin(); next != oldestFirst.rend(); ++next) {
        if (isDue(*next)) onLocomotiveReturn(*next);
    }
    clear();
    for (const bool switchers : {true, false}) {
        // With none of a kind, shown is 0 and the inner loop does not run, so the table is not
        // read at -1.
        const int shown = std::min(countOfKind(switchers), TRACKS_PER_LEVEL);
        int dealt = 0;
        for (auto next = oldestFirst.rbegin(); next != oldestFirst.rend() && dealt < shown; ++next) {
            if (isSwitcher(*next) != switchers) continue;
            // Newest first: three switchers start from FIRST_PIECE[2], left_track_1, and take rows
            // 0 to 2, each one piece further on. Three others take the same pieces on rows 4 to 6.
            const auto piece = static_cast<Piece>(static_cast<int>(FIRST_PIECE.at(shown - 1)) + dealt);
            place(*next, (switchers ? 0 : TRACKS_PER_LEVEL) + dealt++, piece);
        }
    }
    // Each train goes behind the ones before it, so the first berth ends up in front and the last
    // at the very back.
    for (const Berth& berth : _berths) _yard.world.trainContainer.sendToBack(*berth.train);
    showRemainingTimes();
    _yard.refreshHud();
}

void Fleet::cancelWork(const std::string& locomotiveId) {
    const LocomotiveRecord* locomotive = Saved::get_locomotive_by_id(locomotiveId);
    // Work that ended before the tap but is not yet booked is left to the layout below, which
    // returns it with its rewards.
    if (locomotive && !locomotive->isInYard && !isDue(*locomotive)) {
        const SaveTransaction cancellation;
        Saved::reset_locomotive_waiting_earnings(locomotiveId);
        Saved::remove_locomotive_from_work_list(locomotiveId);
        Saved::update_locomotive_work(locomotiveId);
    }
    layoutTrainsInRailYard();
}

void Fleet::onTimerTick() {
    if (std::ranges::any_of(currentYard().locomotives, isDue)) return layoutTrainsInRailYard();
    showRemainingTimes();
}

void Fleet::onLocomotiveReturn(const LocomotiveRecord& locomotive) {
    const SaveTransaction homecoming;
    // Copied because the saves below may change the record that the parameter refers to.
    const std::string destination = locomotive.destination;
    if (!destination.empty()) {
        Saved::update_successful_destination(currentYard().name, destination);
        Saved::update_score(1);
        queueReturnRewards(_yard, destination);
    }
    Saved::remove_locomotive_from_work_list(locomotive.id);
    Saved::update_locomotive_work(locomotive.id);
}

void Fleet::clear() {
    // The list is emptied before the trains are disposed of, so _berths is not left holding a
    // disposed one.
    for (const Berth& berth : std::exchange(_berths, {})) {
        if (berth.train.get() != _yard.train()) berth.train.dispose();
    }
    _yard.world.trainIconsContainer.clear();
}

void Fleet::place(const LocomotiveRecord& locomotive, int row, Piece piece) {
    World& world = _yard.world;
    if (_yard.train() && _yard.train()->id == locomotive.id) {
        // It drives on where the player takes it, so nothing of its own is left floating on its berth.
        _berths.push_back({_yard.train(), row, piece});
        return;
    }
    if (world.tracks.isLaid(row)) {
        auto& train = world.trainContainer.add<ATrain>(ownedModel(locomotive.model), locomotive.id);
        // Rows 0 and 4 are the nearest of their levels and get no shift.
        const Point shift = row % TRACKS_PER_LEVEL == 0 ? Point{} : scaleValue(FARTHER_ROW_SHIFT);
        train.setPosition(world.tracks.standingPoint(piece, row) + shift);
        train.view.onTap([this, &train] { _yard.details.onLocomotiveTap(train); });
        if (!locomotive.isInYard) train.setWorkingState();
        _berths.push_back({train, row, piece});
    } else {
        // Only old or damaged progress has more locomotives than tracks. They wait unseen for a track.
        return;
    }
    if (locomotive.isInYard)
        world.trainIconsContainer.add<LocomotiveIcons>(_yard.cash, *_berths.back().train, locomotive);
}

void Fleet::showRemainingTimes() const {
    for (const Berth& berth : _berths) {
        if (!berth.train->isWorking()) continue;
        const double end = Saved::get_locomotive_by_id(berth.train->id)->workEndTime;
        berth.train->updateWorkingStatus(formatWorkingTime(end - nowMs()));
    }
}

}  // namespace quorvel
