/*
 * Builds a level crossing out of pictures placed around the main line's second right track piece.
 * The constructor adds them in drawing order, so the moving traffic and the trains each get a
 * layer between the fixed pictures. Open and closed barriers both exist from the start, and
 * setBarriersClosed only switches which pair is visible.
 */
#include "yard/scenery/junction.h"

#include "model/model_locator.h"
#include "yard/scenery/ballast.h"
#include "yard/scenery/yard_layout.h"

namespace quorvel {
namespace {

constexpr double STREET_WIDTH = 200;
constexpr Point STREET_STEP{161, 92};
constexpr int FEWEST_PIECES_ABOVE_CROSSING = 3;

}  // namespace

Junction::Junction(const TrackRows& yardTracks) : Sprite("junction") {
    touchable = false;
    const Rect crossing = YardLayout::mainLinePiece(yardTracks, Piece::right_track_2);
    // Offsets are in design points from the crossing's top left corner.
    const auto at = [&](double right, double down) {
        return crossing.topLeft() + scaleValue(Point{right, down});
    };

    addGravelStrip(*this, YardLayout::mainLinePiece(yardTracks, Piece::left_track_2));
    const StreetTraffic::Street street = layStreet(crossing);
    auto& mainLine = add<TrackRows>();
    mainLine.setPosition(YardLayout::mainLineOffset());
    mainLine.addRailwayTrack(0);

    // From the far side to the near.
    addAt("class-1-junction-buildings-2", 400, at(-122, -420));
    _openBarriers[0] = &addBarrier("barrier-bottom-open", "barrier-top-open", Height{120}, at(180, -44));
    // Its place in this order matters: what is added before it is drawn behind the cars, what is
    // added after it in front.
    _traffic = &add<StreetTraffic>(street);
    _closedBarriers[0] = &addBarrier("barrier-top-close", "barrier-bottom-close", Height{70}, at(10, -20));
    _openBarriers[1] = &addBarrier("barrier-top-open", "barrier-top-open", Height{120}, at(10, -70));
    // Only the height follows the crossing here; the horizontal place is fixed in the junction's
    // own coordinates.
    addAt("class-1-junction-buildings", 370, {scaleValue(320), at(0, -170).y});
    addAt("class-1-junction-buildings-2", 400, {scaleValue(-50), at(0, 30).y});
    _trainLayer = &add<Sprite>();
    _closedBarriers[1] = &addBarrier("barrier-bottom-close", "barrier-top-close", Height{50}, at(120, 41));
    setBarriersClosed(false);
}

void Junction::setBarriersClosed(bool closed) {
    for (Picture* barrier : _openBarriers) barrier->visible = !closed;
    for (Picture* barrier : _closedBarriers) barrier->visible = closed;
}

// On a tall screen the street is longer, so that it always runs out of the view.
StreetTraffic::Street Junction::layStreet(const Rect& crossing) {
    const Point step = scaleValue(STREET_STEP);
    // Counts the steps from the crossing up to the top of the junction's view, with half a step to
    // spare. If the crossing lies 400 below that top and a step is 92 high, 446 / 92 rounds up to
    // 5 pieces; fewer than 3 are never laid.
    const double piecesToTop = std::ceil((crossing.y + step.y / 2 - YardLayout::junctionView()) / step.y);
    const int piecesAbove = std::max(FEWEST_PIECES_ABOVE_CROSSING, static_cast<int>(piecesToTop));
    // Runs from the farthest piece to the one just below the crossing, so that nearer pieces
    // overlap farther ones.
    for (int piece = -piecesAbove; piece <= 1; ++piece)
        addAt("street", STREET_WIDTH, crossing.topLeft() + step * piece);
    // The ends match the outermost pieces laid, so the traffic's route grows with the street.
    return {.upperEnd = crossing.moved(step * -piecesAbove),
            .crossing = crossing,
            .lowerEnd = crossing.moved(step)};
}

Picture& Junction::addAt(std::string_view picture, double width, Point place) {
    auto& added = add<Picture>(picture, width);
    added.setPosition(place);
    return added;
}

// The first text only names the object, while the second chooses the picture; both have the same
// type, so swapping them would still compile.
Picture& Junction::addBarrier(std::string_view barrierName, std::string_view picture, Height height,
                              Point place) {
    auto& barrier = add<Picture>(picture, height);
    barrier.name = barrierName;
    barrier.setPosition(place);
    return barrier;
}

}  // namespace quorvel
