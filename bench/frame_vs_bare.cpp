// What the engine adds to a frame: 500 sprites, or one of the busiest scenes, through the display tree
// against the same quads handed straight to SDL from arrays made beforehand.

#include <SDL.h>

#include <stdexcept>

#include "busy_scenes.h"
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
// One watched tick in twenty is timed against the bare frame; the other nineteen just run.
constexpr int TICKS_PER_TIMED_FRAME = 20;

void addSprites(WindowedEngine& engine) {
    AssetManager assets(2);
    loadAtlas(assets);
    const Texture& coin = assets.getTexture("coin/coin-360-spin0000");
    // The coin's own size is taken off first, so the last column and row still fit on the screen.
    const Point step{(SCREEN.w - coin.box.width) / COLUMNS, (SCREEN.h - coin.box.height) / ROWS};
    for (int row = 0; row < ROWS; ++row) {
        // Each row has a parent of its own, so the tree holds 20 sprites with 25 images each
        // rather than one flat list.
        auto& line = engine.runtime.stage().add<Sprite>();
        line.y = row * step.y;
        for (int column = 0; column < COLUMNS; ++column) line.add<Image>(coin).x = column * step.x;
    }
}

/// A frame's quads as a program without an engine would hold them.
class BareFrame {
public:
    // Uploads and conversions happen here, outside the timed part, which leaves draw() nothing but
    // SDL calls. The renderer has to outlive this object, which keeps a reference to it.
    BareFrame(SdlRenderer& renderer, const DrawList& frame) : _renderer(renderer.sdl()) {
        for (const Batch& batch : frame.batches()) {
            Call& call = _calls.emplace_back(
                Call{batch.key.page ? renderer.upload(*batch.key.page) : nullptr, batch.indices});
            for (const auto& [x, y, color, u, v] : batch.vertices) {
                call.vertices.push_back({{x, y}, {color.r, color.g, color.b, color.a}, {u, v}});
            }
        }
    }

    void draw() const {
        // The same ground as the engine's, since ratioForSprites() compares the two pictures pixel
        // by pixel.
        constexpr Rgba GROUND = SdlRenderer::BACKGROUND;
        SDL_SetRenderDrawColor(&_renderer, GROUND.r, GROUND.g, GROUND.b, GROUND.a);
        SDL_RenderClear(&_renderer);
        for (const Call& call : _calls) {
            SDL_RenderGeometry(&_renderer, call.texture, call.vertices.data(),
                               static_cast<int>(call.vertices.size()), call.indices.data(),
                               static_cast<int>(call.indices.size()));
        }
    }

private:
    struct Call {
        SDL_Texture* texture;
        std::vector<int> indices;
        std::vector<SDL_Vertex> vertices;
    };

    SDL_Renderer& _renderer;
    std::vector<Call> _calls;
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

double ratioForSprites() {
    WindowedEngine engine({SCREEN.w, SCREEN.h});
    SDL_Renderer& renderer = engine.renderer.sdl();
    // With vsync on, presenting would wait for the display, and both times would show its refresh
    // rate instead of the work.
    SDL_RenderSetVSync(&renderer, SDL_FALSE);
    addSprites(engine);
    SDL_PumpEvents();

    engine.drawNextFrame();
    const std::vector<Rgba> picture = readPixels(renderer, SCREEN);
    const BareFrame bare(engine.renderer, engine.runtime.frame());
    bare.draw();
    // Checked once before timing: a ratio means something only if both sides draw the same
    // picture.
    if (readPixels(renderer, SCREEN) != picture)
        throw std::runtime_error("the two frames do not look the same");

    // Taken in turns, both suffer alike from whatever else the machine is doing.
    std::vector<double> ratios;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double throughEngine = timeFrame(renderer, [&] { engine.drawNextFrame(); });
        // Each ratio comes from two neighbouring frames: 3 ms through the engine and 2 ms bare
        // give 1.5. The median then drops the odd stall.
        ratios.push_back(throughEngine / timeFrame(renderer, [&] { bare.draw(); }));
    }
    return percentile(ratios, 0.5);
}

double worstRatioForScenes() {
    Window window(Size{SCREEN.w, SCREEN.h}, false, resourceDirectory() / "icon.png");
    SdlRenderer renderer(window.sdl(), window.screen());
    SDL_RenderSetVSync(&renderer.sdl(), SDL_FALSE);
    window.show();

    // Kept apart by state, so that a light scene cannot hide a heavy one in a common median.
    std::map<AppState, std::vector<double>> ratios;
    int ticks = 0;
    // The lambda refers to app within app's own initialiser, which works because it is first
    // called from playBusyScenes(), when app is complete.
    BusyApp app(window.screen(), [&](const auto& tick) {
        // The count runs on across scenes. An untimed tick still has to be passed on, or the game
        // would stand still.
        if (++ticks % TICKS_PER_TIMED_FRAME != 0) return tick();
        std::vector<double>& ofScene = ratios[app.state()];
        Runtime& runtime = Runtime::getInstance();
        // Untimed, so that neither of the two frames finds the caches cold.
        runtime.composeFrame();
        // The time is dropped: this draw just warms up the path that is timed next.
        timeFrame(renderer.sdl(), [&] { renderer.draw(runtime.frame()); });
        // The engine's side includes the game's tick and the composing, while the bare side below
        // is drawing alone.
        const double throughEngine = timeFrame(renderer.sdl(), [&] {
            tick();
            runtime.composeFrame();
            renderer.draw(runtime.frame());
        });
        // Made after the tick from the frame it composed, so both sides draw the same quads, and
        // made outside the timer.
        const BareFrame bare(renderer, runtime.frame());
        ofScene.push_back(throughEngine / timeFrame(renderer.sdl(), [&] { bare.draw(); }));
    });
    app.window = &renderer;
    app.playBusyScenes();

    double worst = 0;
    for (const auto& [scene, samples] : ratios) worst = std::max(worst, percentile(samples, 0.5));
    return worst;
}

std::vector<double> measure() {
    return {std::max(ratioForSprites(), worstRatioForScenes())};
}

const Measurement FRAME_VS_BARE({"frame_vs_bare"}, measure);

}  // namespace
}  // namespace quorvel
