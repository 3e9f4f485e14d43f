#pragma once

#include "level/track_rows.h"
#include "model/saved/records.h"

// Where the things stand that several of the yard's components need, in the world. All of it hangs on row 0,
// so the yard keeps its shape on any screen.
namespace quorvel::YardLayout {

/// The top left corner of a building's picture.
Point buildingPlace(const TrackRows& tracks, Building building);
Point factoryPlace(const TrackRows& tracks);
/// A piece of the main line, which runs through the junction.
Rect mainLinePiece(const TrackRows& tracks, Piece piece);
/// How far the main line lies above row 0.
Point mainLineOffset();
/// The top of the view that shows the junction.
double junctionView();

}  // namespace quorvel::YardLayout
