/*
 * Draws a DrawList through SDL, to a window or into a bitmap. drawBatches clears the target and
 * hands the batches in order to drawBatch, which gets the texture from upload or multipliedCopyOf,
 * sets blending and clip, and submits the triangles. Textures are kept in `_pages` under the
 * page's id and made on first use, unless uploadBand has already filled them with pixels decoded
 * elsewhere. For a bitmap, drawing is sent to a target texture and read back. In a window, present
 * must follow draw for the frame to appear.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/letterbox.h"
#include "engine/render/software_geometry.h"

namespace quorvel {
namespace {

SDL_Rect toSdl(const Rect& rect) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    // Rounds the edges rather than the size, so rectangles that touch still touch: one from 0.4 to
    // 10.6 becomes 0 to 11, and its neighbour starts at 11.
    return {whole(rect.x), whole(rect.y), whole(rect.right()) - whole(rect.x),
            whole(rect.bottom()) - whole(rect.y)};
}

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::normal: break;
        case BlendMode::add: return SDL_BLENDMODE_ADD;
        case BlendMode::multiply: return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}

// Blending over a transparent background leaves the colours multiplied by their alpha.
void straightenAlpha(const Bitmap& bitmap) {
    for (Rgba& pixel :
         std::span(bitmap.pixels(), static_cast<std::size_t>(bitmap.width()) * bitmap.height())) {
        // An alpha of 0 cannot be divided by, and 255 would change nothing. Between them, a
        // channel of 100 at alpha 128 becomes 199; the minimum below catches values that rounding
        // has left above their alpha.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a));
        }
    }
}

/// Sends drawing to a texture for as long as it lives.
class TargetScope {
public:
    TargetScope(SDL_Renderer& renderer, SDL_Texture* target) : _renderer(renderer) {
        SDL_SetRenderTarget(&_renderer, target);
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;
    ~TargetScope() { SDL_SetRenderTarget(&_renderer, _previous); }

private:
    SDL_Renderer& _renderer;
    // Read while the members are initialised, before the constructor's body switches the target.
    SDL_Texture* _previous = SDL_GetRenderTarget(&_renderer);
};

}  // namespace

void SdlRenderer::Release::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlRenderer::Release::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlRenderer::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlRenderer::SdlRenderer(SDL_Window& window, Size screen)
    : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    // The first attempt asks for a GPU and vertical sync; the second settles for software.
    if (!_renderer) _renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!_renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    // Taken from the renderer that SDL really made, since drawBatch has to adjust its triangles
    // for software.
    _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_RenderSetLogicalSize(_renderer.get(), static_cast<int>(screen.width),
                             static_cast<int>(screen.height));
}

// The canvas is there because a software renderer needs a surface; pictures go to target textures,
// so one pixel is enough. It is declared before `_renderer`, and so is made before it and
// destroyed after it. `_isSoftware` keeps its default of true.
SdlRenderer::SdlRenderer()
    : _canvas(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)),
      _renderer(SDL_CreateSoftwareRenderer(_canvas.get())) {}

void SdlRenderer::draw(const DrawList& list) {
    drawBatches(list, BACKGROUND);
}

void SdlRenderer::present() {
    SDL_RenderPresent(_renderer.get());
}

Bitmap SdlRenderer::drawToBitmap(const DrawList& list, Rgba background) {
    return drawToBitmap(list, background, list.screen());
}

Bitmap SdlRenderer::drawToBitmap(const DrawList& list, Rgba background, Size picture) {
    const SDL_Rect area = toSdl(Rect::at({}, picture));
    // Starts out transparent, and is returned like that if a target texture cannot be made.
    Bitmap bitmap(area.w, area.h);
    const TexturePtr screen = makeTarget(list.screen());
    if (!screen) return bitmap;

    // Declared before the scope, so that the scope puts the old target back before this texture is
    // destroyed.
    TexturePtr framed;
    const TargetScope scope(*_renderer, screen.get());
    drawBatches(list, background);
    if (picture != list.screen()) {
        framed = makeTarget(picture);
        if (!framed) return bitmap;
        SDL_SetRenderTarget(_renderer.get(), framed.get());
        clear(background);
        const SDL_Rect place = toSdl(letterboxed(list.screen(), picture));
        // The background is already in the screen's pixels. Copying without blending carries their
        // alpha over as it is, where blending would apply it a second time.
        SDL_SetTextureBlendMode(screen.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer.get(), screen.get(), nullptr, &place);
    }
    SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels(), bitmap.pitch());
    straightenAlpha(bitmap);
    return bitmap;
}

void SdlRenderer::releaseUnusedTextures() {
    // `_pages` holds its pages weakly, so an entry here never keeps a page alive; once the last
    // owner lets go, its textures can be dropped.
    std::erase_if(_pages, [](const auto& entry) { return entry.second.source.expired(); });
}

SDL_Texture* SdlRenderer::upload(TexturePage& page) {
    // uploadBand looks up the same entry and fills it. The reference stays good because a std::map
    // does not move its elements.
    const Page& entry = _pages[page.id()];
    // A page without bands brings its own pixels, which are recorded as a band at top 0 so that
    // they are sent once.
    if (page.bands().empty() && entry.uploadedTops.empty()) uploadBand(page, 0, page.pixels());
    for (const TexturePage::Band& band : page.bands()) {
        if (entry.uploadedTops.contains(band.top)) continue;
        // A file that cannot be read is passed on as an empty bitmap, so that uploadBand still
        // records the attempt.
        uploadBand(page, band.top, Bitmap::load(band.file).value_or(Bitmap()));
    }
    return entry.texture.get();
}

void SdlRenderer::uploadBand(TexturePage& page, int top, const Bitmap& pixels) {
    Page& entry = _pages[page.id()];
    entry.source = page.weak_from_this();
    // Recorded before the pixels are checked. Otherwise a band that cannot be read would be loaded
    // from disk again at every draw.
    entry.uploadedTops.insert(top);
    if (pixels.isEmpty()) return;

    const SDL_Rect area{0, top, pixels.width(), pixels.height()};
    // The first band with pixels makes the texture. When there are several, it gets the height of
    // the whole page, so that each can be written at its own top, in whatever order they arrive.
    if (!entry.texture) {
        // A loose picture is stretched over its page, whatever size the file has.
        const int height = page.bands().size() > 1 ? static_cast<int>(page.size().height) : area.h;
        entry.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, area.w, height));
        if (!entry.texture) return;
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(entry.texture.get(), &area, pixels.pixels(), pixels.pitch());
}

// No blend mode that all of SDL's renderers have multiplies by a picture with straight alpha. Laid over white
// first, the picture needs no alpha.
SDL_Texture* SdlRenderer::multipliedCopyOf(TexturePage& page, const Rect& source) {
    // Called first because the copy is drawn from the page's texture, which may not have been made
    // yet.
    SDL_Texture* original = upload(page);
    auto& copies = _pages[page.id()].multiplied;
    // Copies are found by their exact source, so each part of a page is laid over white once and
    // then reused.
    for (const auto& [rect, copy] : copies) {
        if (rect == source) return copy.get();
    }
    SDL_Texture* copy = copies.emplace_back(source, makeTarget(source.size())).second.get();
    if (!original || !copy) return nullptr;

    // This can happen in the middle of a frame, so the target in use has to come back afterwards.
    const TargetScope scope(*_renderer, copy);
    const SDL_Rect area = toSdl(source);
    // Opaque white shows through where the picture is transparent, and multiplying by white leaves
    // what is beneath unchanged. Black at half alpha turns into a middle grey, which darkens by
    // about half.
    SDL_SetRenderDrawColor(_renderer.get(), 255, 255, 255, 255);
    SDL_RenderClear(_renderer.get());
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(_renderer.get(), original, &area, nullptr);
    return copy;
}

// Gives null when SDL cannot make the texture, so callers check before drawing to it.
SdlRenderer::TexturePtr SdlRenderer::makeTarget(Size size) {
    const SDL_Rect area = toSdl(Rect::at({}, size));
    TexturePtr target(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
    if (target) SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
    return target;
}

void SdlRenderer::clear(Rgba background) {
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(_renderer.get());
}

void SdlRenderer::drawBatches(const DrawList& list, Rgba background) {
    clear(background);
    for (const Batch& batch : list.batches()) drawBatch(batch);
    // SDL keeps the last batch's clip, which would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void SdlRenderer::drawBatch(const Batch& batch) {
    const Batch::Key& key = batch.key;
    SDL_Texture* texture = nullptr;
    if (key.page) {
        // Fetched before the clip and blend mode are set, because making a multiplied copy draws
        // to another target on the way.
        texture = key.multiplied.isEmpty() ? upload(*key.page) : multipliedCopyOf(*key.page, key.multiplied);
        if (!texture) return;
        // SDL stores the mode in the texture. The same page may be drawn with another mode in the
        // next batch, or blended by multipliedCopyOf, so it is set each time.
        SDL_SetTextureBlendMode(texture, toSdl(key.blendMode));
    }
    SDL_SetRenderDrawBlendMode(_renderer.get(), toSdl(key.blendMode));
    // The empty rectangle is only a filler: without a clip, null is passed and the whole target is
    // open.
    const SDL_Rect clip = toSdl(key.clip.value_or(Rect{}));
    SDL_RenderSetClipRect(_renderer.get(), key.clip ? &clip : nullptr);

    // The list is const and may be drawn again, so the adjusted triangles go into a member of the
    // renderer.
    if (_isSoftware) fitForSoftware(batch, _fitted);
    const Batch& drawn = _isSoftware ? _fitted : batch;
    const Vertex* vertices = drawn.vertices.data();
    constexpr int STRIDE = sizeof(Vertex);
    // Position, colour and texture coordinates lie side by side in each Vertex, so all three share
    // one stride. The cast needs Rgba to keep the layout of SDL_Color, four bytes in the order r,
    // g, b, a.
    SDL_RenderGeometryRaw(_renderer.get(), texture, &vertices->x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&vertices->color), STRIDE, &vertices->u, STRIDE,
                          static_cast<int>(drawn.vertices.size()), drawn.indices.data(),
                          static_cast<int>(drawn.indices.size()), sizeof(int));
}

}  // namespace quorvel
