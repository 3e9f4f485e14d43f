#include "missions/pattern/standing_cars.h"

#include "widgets/picture.h"

namespace quorvel {

StandingCars::StandingCars(const TrackRows& tracks, const CarRow& row) : _runs(row.runs) {
    touchable = false;
    const Rect piece = tracks.piece(row.from, row.row);
    const Point first{piece.center().x, piece.y - scaleValue(row.lift)};
    const Point step = TrackDiagonal::towards(row.runs, scaleValue(row.spacing));
    for (int index = 0; index < row.count; ++index) {
        auto& picture = add<Picture>(row.look.texture, row.look.width);
        picture.setPosition(first + step * index);
        // The lower a car stands on the screen, the nearer it is to the eye.
        if (row.runs == Direction::backward) sendToBack(picture);
    }
}

DisplayObject& StandingCars::car(std::size_t index) const {
    return *children().at(_runs == Direction::backward ? numChildren() - 1 - index : index);
}

}  // namespace quorvel
