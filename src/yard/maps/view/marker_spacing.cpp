#include "yard/maps/view/marker_spacing.h"

namespace quorvel {
namespace {

// A crowd of places settles within a few rounds; this only bounds the work.
constexpr int MOST_ROUNDS = 32;

/// Parts the two by what they lack of the spacing, half each. Returns whether they had to move.
bool part(Point& first, Point& second, double spacing) {
    const Point between = second - first;
    const double distance = between.length();
    if (distance >= spacing) return false;
    // Places that coincide part sideways, the later one to the right.
    const Point away = distance > 0 ? between * (1 / distance) : Point{1, 0};
    const Point push = away * ((spacing - distance) / 2);
    first = first - push;
    second = second + push;
    return true;
}

}  // namespace

void keepApart(std::vector<Point>& places, double spacing) {
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        bool hasMoved = false;
        for (std::size_t first = 0; first < places.size(); ++first)
            for (std::size_t second = first + 1; second < places.size(); ++second)
                hasMoved |= part(places[first], places[second], spacing);
        if (!hasMoved) return;
    }
}

}  // namespace quorvel
