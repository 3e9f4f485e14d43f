#pragma once

#include <array>

#include "engine/display/sprite.h"

namespace quorvel {

/// The nine pieces of a row, numbered by their distance up the track from the middle one.
enum class Piece {
    left_track_4 = -4,
    left_track_3,
    left_track_2,
    left_track_1,
    middle_track,
    right_track_1,
    right_track_2,
    right_track_3,
    right_track_4,
};

/// The parallel tracks of a level. Rows 1 to 3 lie above row 0; the rail yard moves rows 4 to 7 itself.
class TrackRows : public Sprite {
public:
    static constexpr int ROWS = 8;

    TrackRows();

    /// Does nothing for a row that is there already, or beyond the last.
    void addRailwayTrack(int row);
    bool isLaid(int row) const { return row >= 0 && row < ROWS && layer(row).numChildren() > 0; }
    Sprite& layer(int row) const { return *_layers.at(row); }

    /// Where a piece lies in the world, whether or not its row is laid.
    Rect piece(Piece which, int row = 0) const;
    /// The origin of a train that stands on it.
    Point standingPoint(Piece which, int row = 0) const;

    /// The screen bounds of every piece that is laid.
    std::vector<Rect> obstacles() const;

private:
    std::array<Sprite*, ROWS> _layers{};
};

}  // namespace quorvel
