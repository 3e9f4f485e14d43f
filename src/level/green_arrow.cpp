#include "level/green_arrow.h"

#include <algorithm>
#include <array>
#include <limits>

#include "widgets/level_clock.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double CORNER_MARGIN = 100;
constexpr Point PULSE_FORWARD{-35, 26};
constexpr double PULSE_SECONDS = 1.5;
/// Between the pulse and the screen's edges, and between the pulse and the controls.
constexpr double CLEARANCE = 10;
/// Of the arrow's middle from the track's, when it has to make way for the train.
constexpr double BESIDE_TRACK = 50;
/// How far up the track each try lies from the one before.
constexpr double SEARCH_STEP = 5;
constexpr double ANYWHERE = -std::numeric_limits<double>::infinity();

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

Point pulseSlide(Direction direction) {
    return TrackDiagonal::towards(direction, scaleValue(PULSE_FORWARD));
}

Point unitAlong(Direction direction) {
    const Point step = TrackDiagonal::step(direction);
    return step * (1 / step.length());
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// How far a point goes along `along`, a unit vector, before it leaves the screen.
double distanceToEdge(Point from, Point along) {
    const double across = along.x < 0 ? -from.x / along.x : (screenWidth() - from.x) / along.x;
    const double down = along.y > 0 ? (screenHeight() - from.y) / along.y : -from.y / along.y;
    return std::min(across, down);
}

/// How far along the track from `from` the foremost corner of the boxes lies.
double reachAlong(std::span<const Rect> boxes, Point from, Point along) {
    double reach = ANYWHERE;
    for (const Rect& box : boxes) {
        const Point foremost{along.x < 0 ? box.x : box.right(), along.y < 0 ? box.y : box.bottom()};
        reach = std::max(reach, dot(foremost - from, along));
    }
    return reach;
}

std::vector<Rect> joined(std::span<const Rect> some, std::span<const Rect> others) {
    std::vector<Rect> all(some.begin(), some.end());
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

}  // namespace

GreenArrow::GreenArrow(Direction direction) : _direction(direction) {
    auto& picture = add<Picture>("green-arrow", 100);
    if (direction == Direction::backward) {
        picture.alignPivot({1, 1});
        picture.setScale(-picture.scaleX);
    }
    _home = corner();
    touchable = false;
    visible = false;
}

Point GreenArrow::corner() const {
    return {scaleValue(CORNER_MARGIN), screenHeight() - height() - scaleValue(CORNER_MARGIN)};
}

Point GreenArrow::placeOnTrack(Point onTrack, std::span<const Rect> controls, std::span<const Rect> train,
                               std::span<const Rect> standing) const {
    const double front = reachAlong(train, onTrack, unitAlong(_direction));
    const std::vector<Rect> fixed = joined(controls, standing);
    const std::vector<Rect> everything = joined(fixed, train);
    // Best ahead of the train and clear of it; else clear of what stands still at least, as the train soon
    // runs through the arrow anyway; else clear of the controls alone.
    const std::array<std::pair<std::span<const Rect>, double>, 3> tries{
        {{everything, front}, {fixed, ANYWHERE}, {controls, ANYWHERE}}};
    for (const auto& [obstacles, ahead] : tries) {
        // The train's units and cars stand above the rails, so below the track is the nearer side.
        for (const double side : {0.0, 1.0, -1.0}) {
            const Point beside{0, side * scaleValue(BESIDE_TRACK)};
            if (const auto place = firstClearPlace(onTrack, beside, obstacles, ahead)) return *place;
        }
    }
    return corner();
}

/// Tries one place after the other, from where the line `beside` the track leaves the screen back along it,
/// down to `ahead` along the track from `onTrack`.
std::optional<Point> GreenArrow::firstClearPlace(Point onTrack, Point beside, std::span<const Rect> obstacles,
                                                 double ahead) const {
    const Point along = unitAlong(_direction);
    const Point slide = pulseSlide(_direction);
    const Rect room = Rect::at({0, 0}, screenSize()).grown(-scaleValue(CLEARANCE));
    const Size size = bounds().size();
    const double exit = distanceToEdge(onTrack + beside, along);
    const double farthest = exit + Point{screenWidth(), screenHeight()}.length();
    for (double back = 0; back < farthest; back += scaleValue(SEARCH_STEP)) {
        const Point middle = onTrack + beside + along * (exit - back);
        if (dot(middle - onTrack, along) < ahead) break;
        const Rect box = Rect::at(middle - Point{size.width / 2, size.height / 2}, size);
        const Rect pulse = box.united(box.moved(slide));
        const bool isClear = std::ranges::none_of(obstacles, [&](const Rect& obstacle) {
            return obstacle.grown(scaleValue(CLEARANCE)).intersects(pulse);
        });
        if (holds(room, pulse) && isClear) return box.topLeft();
    }
    return std::nullopt;
}

void GreenArrow::show(Point place) {
    hide();
    _home = place;
    setPosition(place);
    alpha = 1;
    visible = true;
    MAIN_JUGGLER().tween(*this, PULSE_SECONDS).moveBy(pulseSlide(_direction)).fadeTo(0).forever();
}

void GreenArrow::hide() {
    MAIN_JUGGLER().removeTweens(*this);
    visible = false;
}

}  // namespace quorvel
