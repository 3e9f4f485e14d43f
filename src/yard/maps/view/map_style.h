#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "yard/maps/view/geography.h"

namespace quorvel {

/// How a type of map looks. Lengths are design points.
struct MapStyle {
    /// A value that runs from one zoom to another and stays level beyond them.
    struct Ramp {
        double fromZoom = 0;
        double from = 0;
        double toZoom = 1;
        double to = from;

        constexpr double at(double zoom) const {
            return std::lerp(from, to, std::clamp((zoom - fromZoom) / (toZoom - fromZoom), 0.0, 1.0));
        }
    };
    struct Line {
        Color color = BLACK;
        Ramp width;
        Ramp opacity{.from = 1};
    };

    /// The picture of the land, in the map's folder.
    std::string_view ground;
    /// Shows until the map has loaded.
    Color blank = WHITE;
    Color water = WHITE;
    /// By layer; the water's is its shore.
    std::array<Line, Geography::LAYERS> lines;
    Color townName = BLACK;
    Color stateName = BLACK;
    Color captionColor = BLACK;
    Color halo = WHITE;
    /// Any closer, and the data would look coarse.
    double maxZoom = 0;
};

inline constexpr MapStyle STREET_MAP{
    .ground = "land-cover.png",
    .blank = 0xE7EDD7,
    .water = 0xA8D2EE,
    .lines = {{
        {0x86B7DA, {5, 0.6, 10, 1.1}},
        {0x97C7EA, {5, 1, 10, 4.5}},
        {0x9CA08E, {6, 0.6, 10, 1.1}, {5.2, 0, 7.5, 0.55}},
        {0x9484A6, {4, 0.8, 10, 1.5}},
        {0x6C5C80, {4, 1.3, 10, 3}},
    }},
    .townName = 0x5A5F63,
    .stateName = 0x8B7B9E,
    .captionColor = 0x1B1E21,
    .halo = WHITE,
    .maxZoom = 11,
};

inline constexpr MapStyle HYBRID_MAP{
    .ground = "satellite.jpg",
    .blank = 0x12305A,
    .water = 0x12305A,
    .lines = {{
        {0x3C6C94, {4, 0.8, 8, 1.4}, {.from = 0.7}},
        {0x2F6394, {4, 0.6, 8, 1.8}, {.from = 0.85}},
        {WHITE, {.from = 0.6}, {5.4, 0, 7, 0.25}},
        {WHITE, {4, 0.7, 8, 1.5}, {.from = 0.65}},
        {0xFFE9A8, {4, 1.2, 8, 2.2}, {.from = 0.9}},
    }},
    .townName = WHITE,
    .stateName = 0xE9E2C4,
    .captionColor = WHITE,
    .halo = 0x101810,
    .maxZoom = 8,
};

}  // namespace quorvel
