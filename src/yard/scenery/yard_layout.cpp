#include "yard/scenery/yard_layout.h"

#include "model/model_locator.h"

namespace quorvel::YardLayout {

Point buildingPlace(const TrackRows& tracks, Building building) {
    if (building == Building::northTower) {
        return mainLinePiece(tracks, Piece::right_track_2).topLeft() + scaleValue(Point{20, 100});
    }
    const Point main{screenWidth() / 2, tracks.piece(Piece::middle_track).y - scaleValue(100)};
    return building == Building::main ? main : main + scaleValue(Point{-230, 120});
}

// Its chimney stands clear below the main line, so that the trains on it pass in front.
Point factoryPlace(const TrackRows& tracks) {
    return tracks.piece(Piece::left_track_2).topLeft() + scaleValue(Point{50, -1335});
}

Rect mainLinePiece(const TrackRows& tracks, Piece piece) {
    return tracks.piece(piece).moved(mainLineOffset());
}

Point mainLineOffset() {
    return scaleValue(Point{0, -1195});
}

double junctionView() {
    return scaleValue(-1300);
}

}  // namespace quorvel::YardLayout
