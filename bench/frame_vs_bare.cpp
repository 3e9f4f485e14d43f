// What the engine adds to a frame: 500 sprites through the display tree, against the same quads handed
// straight to SDL from an array that is made only once.

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/display/image.h"
#include "figures.h"
#include "support/load_atlas.h"
#include "support/windowed_engine.h"

namespace quorvel {
namespace {

constexpr SDL_Rect SCREEN{0, 0, 1136, 640};
constexpr int COLUMNS = 25;
constexpr int ROWS = 20;
constexpr int FRAMES = 600;

void addSprites(WindowedEngine& engine) {
    AssetManager assets(2);
    loadAtlas(assets);
    const Texture& coin = assets.getTexture("coin/coin-360-spin0000");
    const Point step{(SCREEN.w - coin.box.width) / COLUMNS, (SCREEN.h - coin.box.height) / ROWS};
    for (int row = 0; row < ROWS; ++row) {
        auto& line = engine.runtime.stage().add<Sprite>();
        line.y = row * step.y;
        for (int column = 0; column < COLUMNS; ++column) line.add<Image>(coin).x = column * step.x;
    }
}

class BareFrame {
public:
    BareFrame(SDL_Renderer& renderer, const Batch& batch)
        : _renderer(renderer),
          _page(IMG_LoadTexture(&renderer, batch.key.page->file().c_str()), SDL_DestroyTexture),
          _indices(batch.indices) {
        SDL_SetTextureScaleMode(_page.get(), SDL_ScaleModeLinear);
        for (const auto& [x, y, color, u, v] : batch.vertices) {
            _vertices.push_back({{x, y}, {color.r, color.g, color.b, color.a}, {u, v}});
        }
    }

    void draw() const {
        constexpr Rgba GROUND = SdlRenderer::BACKGROUND;
        SDL_SetRenderDrawColor(&_renderer, GROUND.r, GROUND.g, GROUND.b, GROUND.a);
        SDL_RenderClear(&_renderer);
        SDL_RenderGeometry(&_renderer, _page.get(), _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
    }

private:
    SDL_Renderer& _renderer;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> _page;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

std::vector<Rgba> readPixels(SDL_Renderer& renderer, const SDL_Rect& area) {
    std::vector<Rgba> pixels(area.w * area.h);
    SDL_RenderReadPixels(&renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         area.w * static_cast<int>(sizeof(Rgba)));
    return pixels;
}

/// Reading a pixel back makes the driver finish the frame, rather than queue it.
template <class Draw>
double timeFrame(SDL_Renderer& renderer, Draw draw) {
    return millisecondsOf([&] {
        draw();
        readPixels(renderer, {0, 0, 1, 1});
        SDL_RenderPresent(&renderer);
    });
}

std::vector<double> measure() {
    WindowedEngine engine({SCREEN.w, SCREEN.h});
    SDL_Renderer& renderer = engine.renderer.sdl();
    SDL_RenderSetVSync(&renderer, SDL_FALSE);
    addSprites(engine);
    SDL_PumpEvents();

    engine.drawNextFrame();
    const std::vector<Rgba> picture = readPixels(renderer, SCREEN);
    const BareFrame bare(renderer, engine.runtime.frame().batches().front());
    bare.draw();
    if (readPixels(renderer, SCREEN) != picture)
        throw std::runtime_error("the two frames do not look the same");

    // Taken in turns, both suffer alike from whatever else the machine is doing.
    std::vector<double> ratios;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double throughEngine = timeFrame(renderer, [&] { engine.drawNextFrame(); });
        ratios.push_back(throughEngine / timeFrame(renderer, [&] { bare.draw(); }));
    }
    return {percentile(ratios, 0.5)};
}

const Measurement FRAME_VS_BARE({"frame_vs_bare"}, measure);

}  // namespace
}  // namespace quorvel
