/*
 * Gathers the quads of one frame into batches of triangles that share a page, blend mode and clip.
 * Both forms of addQuad settle the key, colour and texture coordinates; addCorners then drops what
 * is off screen or has no alpha, and writes the rest as four vertices and six indices into the
 * batch that batchFor picks. clear comes before a frame's quads, since it sets the screen that
 * they are tested against.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

namespace quorvel {
namespace {

/// Only a quad cut from top left to bottom right is a rectangle to SDL's software renderer. Others it draws
/// as triangles, unfiltered and a texel short.
constexpr std::array QUAD_INDICES{0, 1, 3, 0, 3, 2};
/// It fills a plain rectangle with normal blending whatever the mode, so there the other cut is needed.
constexpr std::array BLENDED_FILL_INDICES{0, 1, 2, 2, 1, 3};
/// How many batches a quad may slip under, to join one that it could be drawn with.
constexpr std::size_t MAX_LOOK_BACK = 12;
constexpr std::size_t USUAL_PEAK_BATCHES = 32;
constexpr std::size_t USUAL_PEAK_QUADS = 512;
/// SDL's software renderer cuts texture coordinates down to whole texels, so they must not round below one.
constexpr double TEXEL_NUDGE = 0.002;

}  // namespace

Rgba toRgba(Color color, double alpha) {
    // The colour is packed as 0xRRGGBB, and the casts keep the low byte of each shift. An alpha of
    // 0.5 becomes 128.
    return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color),
            static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

void DrawList::clear(Size screen) {
    _screen = screen;
    // Only the count goes back to zero. The old batches keep their contents until batchFor takes
    // them up again and empties them.
    _used = 0;
    while (_batches.size() < USUAL_PEAK_BATCHES) {
        Batch& batch = _batches.emplace_back();
        batch.vertices.reserve(4 * USUAL_PEAK_QUADS);
        batch.indices.reserve(QUAD_INDICES.size() * USUAL_PEAK_QUADS);
    }
}

void DrawList::addQuad(const DrawState& state, const Rect& place, Color color) {
    const bool multiplies = state.blendMode == BlendMode::multiply;
    // Multiplying by white changes nothing, so a multiplied fill fades by moving its colour
    // towards white, and its vertices stay opaque.
    const Rgba rgba = multiplies ? toRgba(mix(WHITE, color, state.alpha), 1) : toRgba(color, state.alpha);
    addCorners(state, {.blendMode = state.blendMode, .clip = state.clip}, place, {}, rgba);
}

void DrawList::addQuad(const DrawState& state, TexturePage& page, const Rect& source, const Rect& place,
                       Color tint) {
    Batch::Key key{.page = &page, .pageId = page.id(), .blendMode = state.blendMode, .clip = state.clip};
    if (state.blendMode == BlendMode::multiply) {
        // With the source in the key, only quads that show the same part of the page share a
        // batch, and all of them can use coordinates from 0 to 1.
        key.multiplied = source;
        addCorners(state, key, place, {0, 0, 1, 1}, toRgba(WHITE, 1));
        return;
    }
    const Size size = page.size();
    // The nudge moves the far edge as well, so a source that reaches the end of the page would
    // pass 1; the intersection below cuts that off.
    const Rect uv{(source.x + TEXEL_NUDGE) / size.width, (source.y + TEXEL_NUDGE) / size.height,
                  source.width / size.width, source.height / size.height};
    addCorners(state, key, place, uv.intersection({0, 0, 1, 1}), toRgba(tint, state.alpha));
}

Rect DrawList::visibleArea(const DrawState& state) const {
    const Rect screen = Rect::at({}, _screen);
    return state.clip ? screen.intersection(*state.clip) : screen;
}

bool DrawList::operator==(const DrawList& other) const {
    return std::ranges::equal(batches(), other.batches(), [](const Batch& a, const Batch& b) {
        return a.key == b.key && a.vertices == b.vertices && a.indices == b.indices;
    });
}

void DrawList::addCorners(const DrawState& state, const Batch::Key& key, const Rect& place, const Rect& uv,
                          Rgba color) {
    const Rect bounds = state.transform.apply(place).intersection(visibleArea(state));
    if (bounds.isEmpty() || color.a == 0) return;

    Batch& batch = batchFor(key, bounds);
    // Indices count from the start of the batch: a second quad begins at 4 and gets 4, 5, 7, 4, 7,
    // 6.
    const int first = static_cast<int>(batch.vertices.size());
    // Top left, top right, bottom left, bottom right: both index tables depend on this order.
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point onScreen =
            state.transform.apply(Point{place.x + corner.x * place.width, place.y + corner.y * place.height});
        batch.vertices.push_back({static_cast<float>(onScreen.x), static_cast<float>(onScreen.y), color,
                                  static_cast<float>(uv.x + corner.x * uv.width),
                                  static_cast<float>(uv.y + corner.y * uv.height)});
    }
    const bool isBlendedFill = !key.page && key.blendMode != BlendMode::normal;
    for (const int index : isBlendedFill ? BLENDED_FILL_INDICES : QUAD_INDICES)
        batch.indices.push_back(first + index);
}

Batch& DrawList::batchFor(const Batch::Key& key, const Rect& bounds) {
    // Searches from the newest batch back. The key is tested before the overlap, because joining a
    // batch at its end still draws over what that batch holds. Passing under a batch with another
    // key is allowed only if the bounds do not meet, or the quad would vanish beneath something it
    // should cover.
    for (std::size_t back = 1; back <= std::min(_used, MAX_LOOK_BACK); ++back) {
        Batch& batch = _batches[_used - back];
        if (batch.key == key) {
            batch.bounds = batch.bounds.united(bounds);
            return batch;
        }
        if (batch.bounds.intersects(bounds)) break;
    }
    if (_used == _batches.size()) _batches.emplace_back();
    // Clearing the vectors keeps their capacity. The reference holds only until `_batches` next
    // grows.
    Batch& batch = _batches[_used++];
    batch.key = key;
    batch.bounds = bounds;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

}  // namespace quorvel
