#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace quorvel {

enum class BlendMode { normal, add, multiply };

struct Vertex {
    float x = 0;
    float y = 0;
    Rgba color;
    float u = 0;
    float v = 0;

    bool operator==(const Vertex&) const = default;
};

/// What an object inherits from those that contain it.
struct DrawState {
    Transform transform;
    double alpha = 1;
    BlendMode blendMode = BlendMode::normal;
    /// In screen pixels.
    std::optional<Rect> clip;
};

/// Triangles that one call can draw.
struct Batch {
    struct Key {
        /// Null for plain colour.
        TexturePage* page = nullptr;
        std::uint64_t pageId = 0;
        BlendMode blendMode = BlendMode::normal;
        std::optional<Rect> clip;
        /// A multiplied picture is drawn from a copy of this part of its page; u and v then span the copy.
        Rect multiplied;

        bool operator==(const Key&) const = default;
    };

    Key key;
    Rect bounds;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// One frame, ready for a renderer: only what is on screen, in as few batches as the order of drawing allows.
/// A list that is cleared and filled again keeps its memory.
class DrawList {
public:
    void clear(Size screen);

    void addQuad(const DrawState& state, const Rect& place, Color color);
    void addQuad(const DrawState& state, TexturePage& page, const Rect& source, const Rect& place,
                 Color tint);

    /// The part of the screen that can be drawn on.
    Rect visibleArea(const DrawState& state) const;
    Size screen() const { return _screen; }
    std::span<const Batch> batches() const { return {_batches.data(), _used}; }

    /// Whether both give the same picture.
    bool operator==(const DrawList& other) const;

private:
    void addCorners(const DrawState& state, const Batch::Key& key, const Rect& place, const Rect& uv,
                    Rgba color);
    Batch& batchFor(const Batch::Key& key, const Rect& bounds);

    Size _screen;
    std::vector<Batch> _batches;
    std::size_t _used = 0;
};

Rgba toRgba(Color color, double alpha);

}  // namespace quorvel
