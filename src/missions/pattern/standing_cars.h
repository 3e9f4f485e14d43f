#pragma once

#include "level/track_rows.h"
#include "train/consist.h"
#include "widgets/track_diagonal.h"

namespace quorvel {

/// A row of like cars. Lengths are points.
struct CarRow {
    CarriageLook look;
    int count = 1;
    /// The nearest car's left edge is at the middle of this piece, and its top `lift` above the piece's.
    Piece from = Piece::right_track_1;
    int row = 0;
    double lift = 40;
    /// The way in which the further cars follow, and how far apart they stand going forward.
    Direction runs = Direction::backward;
    Point spacing{-98, 56};
};

/// Cars that wait on a track to be coupled. They take no touches unless a stage says so.
class StandingCars : public Sprite {
public:
    StandingCars(const TrackRows& tracks, const CarRow& row);

    /// Counted from the one that the train meets.
    DisplayObject& car(std::size_t index) const;

private:
    Direction _runs;
};

}  // namespace quorvel
