#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"
#include "yard/maps/view/map_style.h"
#include "yard/maps/view/viewport.h"

namespace quorvel {

/// Paints any part of the map, all but its names. It never changes, so threads can share it.
class MapPainter {
public:
    /// Null when a file of the folder is missing or damaged.
    static std::shared_ptr<const MapPainter> load(const std::filesystem::path& folder, const MapStyle& style);

    MapPainter(Geography geography, Bitmap ground, const MapStyle& style)
        : _geography(std::move(geography)), _ground(std::move(ground)), _style(style) {}

    const Geography& geography() const { return _geography; }
    Bitmap paint(const Viewport& viewport) const;

private:
    void paintGround(const Bitmap& canvas, const Viewport& viewport) const;

    Geography _geography;
    /// Covers the geography's extent.
    Bitmap _ground;
    MapStyle _style;
};

}  // namespace quorvel
