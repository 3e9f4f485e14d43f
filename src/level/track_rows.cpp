/*
 * Works out where each track piece lies from the screen size alone and shifts it by its row's
 * layer. A row counts as laid once its layer has children, so positions can be asked for before
 * any rails are added.
 */
#include "level/track_rows.h"

#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr Size PIECE{200, 115};
// Shorter than a piece is wide, so neighbours overlap by 17 points and leave no gap.
constexpr Point PIECE_STEP{183, -105};
constexpr double MIDDLE_PIECE_ABOVE_BOTTOM = 200;
constexpr double ROW_SPACING = 60;
constexpr int STACKED_ROWS = 4;
constexpr double TRAIN_ABOVE_PIECE = 43;
constexpr int LAST_PIECE = static_cast<int>(Piece::right_track_4);

Rect pieceInRow(int index) {
    const Point middle{screenWidth() / 2 - scaleValue(PIECE.width) / 2,
                       screenHeight() - scaleValue(PIECE.height + MIDDLE_PIECE_ABOVE_BOTTOM)};
    return Rect::at(middle + scaleValue(PIECE_STEP) * index, scaledSize(PIECE.width, PIECE.height));
}

}  // namespace

TrackRows::TrackRows() {
    touchable = false;
    for (int row = 0; row < ROWS; ++row) {
        _layers.at(row) = &add<Sprite>();
        // Rows 1, 2 and 3 sit 60, 120 and 180 points up; the later ones stay at 0.
        if (row < STACKED_ROWS) layer(row).y = -scaleValue(ROW_SPACING) * row;
    }
}

void TrackRows::addRailwayTrack(int row) {
    if (row < 0 || row >= ROWS || isLaid(row)) return;
    // From the far upper right to the near lower left, so that nearer pieces are drawn over
    // farther ones.
    for (int index = LAST_PIECE; index >= -LAST_PIECE; --index) {
        layer(row).add<Picture>("rails", PIECE.width).setPosition(pieceInRow(index).topLeft());
    }
}

Rect TrackRows::piece(Piece which, int row) const {
    return pieceInRow(static_cast<int>(which)).moved(layer(row).position());
}

Point TrackRows::standingPoint(Piece which, int row) const {
    const Rect place = piece(which, row);
    return {place.center().x, place.y - scaleValue(TRAIN_ABOVE_PIECE)};
}

std::vector<Rect> TrackRows::obstacles() const {
    std::vector<Rect> pieces;
    for (const Sprite* row : _layers) {
        for (const auto& laid : row->children()) pieces.push_back(laid->screenBounds());
    }
    return pieces;
}

}  // namespace quorvel
