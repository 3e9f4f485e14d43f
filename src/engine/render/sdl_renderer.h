#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace quorvel {

/// The one class that hands drawing to SDL.
class SdlRenderer {
public:
    /// Draws into the window, letterboxed to `screen`: by the GPU, or in software when there is none.
    /// Throws std::runtime_error when neither works.
    SdlRenderer(SDL_Window& window, Size screen);
    /// Draws only into bitmaps, in software, and needs no display.
    SdlRenderer();

    /// Makes a page ready, unless it is. Null when it cannot be read.
    SDL_Texture* upload(TexturePage& page);
    /// Takes a band that was decoded elsewhere.
    void uploadBand(TexturePage& page, int top, const Bitmap& pixels);

    void draw(const DrawList& list);
    void present();
    /// Draws over `background`, which may be transparent, into a bitmap of the list's screen size.
    Bitmap drawToBitmap(const DrawList& list, Rgba background);
    /// Into a bitmap of another size, with the screen in its middle and the background beyond, as a window
    /// of that size shows it.
    Bitmap drawToBitmap(const DrawList& list, Rgba background, Size picture);

    /// Frees the textures of pages that are gone.
    void releaseUnusedTextures();
    /// For when SDL reports that the device has lost them; each is made again when it is next drawn.
    void releaseAllTextures() { _pages.clear(); }

    SDL_Renderer& sdl() const { return *_renderer; }

    /// What shows where nothing is drawn.
    static constexpr Rgba BACKGROUND{0x0E, 0x16, 0x20, 0xFF};

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Surface* surface) const;
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, Release>;

    struct Page {
        std::weak_ptr<TexturePage> source;
        TexturePtr texture;
        std::set<int> uploadedTops;
        std::vector<std::pair<Rect, TexturePtr>> multiplied;
    };

    SDL_Texture* multipliedCopyOf(TexturePage& page, const Rect& source);
    TexturePtr makeTarget(Size size);
    /// The whole target, whatever the viewport.
    void clear(Rgba background);
    void drawBatches(const DrawList& list, Rgba background);
    void drawBatch(const Batch& batch);

    std::unique_ptr<SDL_Surface, Release> _canvas;
    std::unique_ptr<SDL_Renderer, Release> _renderer;
    std::map<std::uint64_t, Page> _pages;
    bool _isSoftware = true;
    Batch _fitted;
};

}  // namespace quorvel
