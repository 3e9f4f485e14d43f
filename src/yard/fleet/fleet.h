#pragma once

#include <vector>

#include "level/track_rows.h"
#include "model/saved/records.h"
#include "train/train.h"

namespace quorvel {

class RailYard;

/// The yard's own locomotives on their tracks, and their returns from work. Their trains are rebuilt at every
/// layout, so whatever lasts longer than a tap keeps a locomotive's id.
class Fleet {
public:
    struct Berth {
        Ref<ATrain> train;
        int row = 0;
        Piece piece = Piece::middle_track;
    };

    explicit Fleet(RailYard& yard) : _yard(yard) {}

    const std::vector<Berth>& berths() const { return _berths; }
    ATrain* find(std::string_view locomotiveId) const;

    /// Brings back those whose work has ended, then rebuilds every locomotive but the one in use.
    void layoutTrainsInRailYard();
    /// Brings a locomotive back at once and unpaid. One that is back already keeps what it has earned.
    void cancelWork(const std::string& locomotiveId);
    void onTimerTick();

private:
    void onLocomotiveReturn(const LocomotiveRecord& locomotive);
    void clear();
    void place(const LocomotiveRecord& locomotive, int row, Piece piece);
    void showRemainingTimes() const;

    RailYard& _yard;
    std::vector<Berth> _berths;
};

}  // namespace quorvel
