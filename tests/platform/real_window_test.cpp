/*
 * Checks drawing and input end to end in a real SDL window on a private X display, once with each
 * renderer. Input is made by xdotool and comes back through SDL's event queue into PointerInput;
 * output is read from a screenshot of the X screen, not from the renderer. playUntil is the game
 * loop that joins the two: without it no event is handled and no frame is drawn. The window sits
 * at the screen's origin, so that mouse, screenshot and scene share coordinates until it is
 * resized.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/controls/scroll_strip.h"
#include "engine/controls/scroll_text.h"
#include "engine/display/image.h"
#include "platform/desktop/pointer_input.h"
#include "platform/x_screenshot.h"
#include "support/page_pixels.h"
#include "support/private_desktop.h"
#include "support/windowed_engine.h"

namespace quorvel {
namespace {

constexpr Size SCREEN{640, 400};
constexpr Color GREY = 0x808080;

// Each channel may be off by up to 4, which leaves room for the renderers' different rounding:
// A44072 also accepts A0446E but not 9F4072.
MATCHER_P(LooksLike, color, fmt::format("looks like {:06X}", color)) {
    *result_listener << fmt::format("which is {:02X}{:02X}{:02X}", arg.r, arg.g, arg.b);
    const Rgba wanted = toRgba(color, 1);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <=
           4;
}

/// The parameter is the renderer that SDL must end up with.
class RealWindow : public testing::TestWithParam<std::string> {
protected:
    RealWindow() {
        SDL_SetWindowPosition(&engine.window.sdl(), 0, 0);
        // Fills the scene, so a pixel or a tap that meets nothing else meets the grey "ground".
        stage.add<Quad>(SCREEN, GREY).name = "ground";
    }

    // SDL can fall back to another renderer without an error, and the suite would then test one
    // renderer twice. The check is here because ASSERT needs a function that returns void, which a
    // constructor is not.
    void SetUp() override {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(&engine.renderer.sdl(), &info);
        ASSERT_EQ(info.name, GetParam());
    }

    // Each round handles all waiting events, then draws and presents a frame, and only then asks
    // the condition, so the condition sees the effect of the input. Gives false if it never came
    // true in time.
    bool playUntil(const std::function<bool()>& condition) {
        return eventually([&] {
            for (SDL_Event event; SDL_PollEvent(&event);) _pointer.handle(event);
            engine.drawNextFrame();
            engine.renderer.present();
            return condition();
        });
    }

    /// The top left of the display, once the window's picture has arrived there and stands still.
    Bitmap look(Size size = SCREEN) {
        constexpr int FRAMES_IN_FLIGHT = 5;
        // The count lives in the lambda and goes on from round to round; the sixth frame ends the
        // wait.
        playUntil([frames = 0]() mutable { return ++frames > FRAMES_IN_FLIGHT; });
        return takeScreenshot(Rect::at({}, size));
    }

    static void mouse(const std::string& actions) { outputOf({"sh", "-c", "xdotool " + actions}); }

private:
    // Members are built in this order, and the engine below depends on it: the display and both
    // variables must be in place before SDL opens its window.
    PrivateDesktop _desktop;
    // A library name that cannot be loaded takes OpenGL away from SDL, which leaves it the
    // software renderer. EGL is ruled out for both runs.
    ScopedVariable _gl{"SDL_OPENGL_LIBRARY", GetParam() == "software" ? "absent" : "libGL.so.1"};
    ScopedVariable _egl{"SDL_VIDEO_EGL_DRIVER", "absent"};

protected:
    WindowedEngine engine{SCREEN};
    Stage& stage = engine.runtime.stage();

private:
    PointerInput _pointer{stage};
};

// Over grey 128, a source of 200, 0, 100 at half opacity gives for red 100 + 64 = 164 (A4) in
// normal mode, 128 + 100 = 228 (E4) when added, and 128 * 100 / 255 + 64 = 114 (72) when
// multiplied.
TEST_P(RealWindow, ShowsEachBlendMode) {
    struct Case {
        BlendMode mode;
        Color overGrey;
    };
    const Bitmap halfClear(8, 8);
    std::fill_n(halfClear.pixels(), 64, Rgba{200, 0, 100, 128});
    // The same colour twice: the image has its opacity in its pixels, the quad as a property. They
    // cover x 0 to 80 and 100 to 180, and the probe at 90 checks that the gap stays untouched. The
    // blend mode is set on the parent alone and must reach both.
    auto& both = stage.add<Sprite>();
    both.add<Image>(Texture::fromBitmap(halfClear)).setScale(10);
    both.add<Quad>(Size{80, 80}, 0xC80064, 0.5).x = 100;

    for (const auto [mode, overGrey] : {Case{BlendMode::normal, 0xA44072}, Case{BlendMode::add, 0xE480B2},
                                        Case{BlendMode::multiply, 0x724059}}) {
        both.blendMode = mode;
        const Bitmap seen = look();
        EXPECT_THAT(seen.at(40, 40), LooksLike(overGrey));
        EXPECT_THAT(seen.at(140, 40), LooksLike(overGrey));
        EXPECT_THAT(seen.at(90, 40), LooksLike(GREY));
    }
}

TEST_P(RealWindow, ShowsTextPixelForPixelAsItWasDrawnAlsoAtFractionalPlaces) {
    const BitmapFont& font = engine.runtime.fonts().get("OldSansBlack");
    const Bitmap page = pixelsOf(font.page());
    auto& letter = stage.add<TextField>("g", TextStyle{.outline = true});
    // Fractional on purpose: the glyph has to snap to whole pixels, here to x = 20, or its edges
    // would blur.
    letter.setPosition({20.3, 10.6});

    for (const double size : {10, 11, 14, 18, 24, 32, 48}) {
        letter.setFontSize(size);
        const Bitmap seen = look();
        const Point pen{std::round(letter.x), std::round(letter.y + font.ascent() * size)};
        const auto coverage = [&](bool ofOutline, int x, int y) {
            const BitmapFont::Shape shape = font.strikeFor(size)->shapeOf(U'g', ofOutline);
            // Goes back from a screen pixel to the font page. With the pen at 20, 25 and an offset
            // of 1, -8, pixel 21, 17 is the top left texel of the glyph's source.
            const Point texel = Point{1.0 * x, 1.0 * y} - pen - shape.offset + shape.source.topLeft();
            if (!shape.source.contains(texel)) return 0.0;
            return page.at(static_cast<int>(texel.x), static_cast<int>(texel.y)).a / 255.0;
        };
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                // The black outline is laid on the ground first and the white letter over it, so
                // where both cover a pixel the letter wins.
                const Color wanted =
                    mix(mix(GREY, BLACK, coverage(true, x, y)), WHITE, coverage(false, x, y));
                ASSERT_THAT(seen.at(x, y), LooksLike(wanted)) << "size " << size << " at " << x << ", " << y;
            }
        }
    }
}

TEST_P(RealWindow, TheMouseDragsAStripAndTheWheelScrollsAText) {
    auto& strip = stage.add<ScrollStrip>(Size{300, 100}, ScrollStrip::Layout{});
    strip.setPosition({100, 20});
    for (const Color color : {0xFF0000, 0x00FF00, 0x0000FF}) strip.addItem<Quad>(Size{200, 100}, color);
    auto& text =
        stage.add<ScrollText>(std::string(12, '\n') + "HHHHH\n\n\n", TextStyle{.size = 20}, Size{100, 100});
    text.setPosition({100, 200});
    const auto showsText = [&] {
        const Bitmap seen = look();
        // Runs through the bitmap's memory from the start of row 200 to the start of row 399, so
        // it covers whole rows. The strip's red, which would also pass, ends above them.
        return std::any_of(&seen.at(0, 200), &seen.at(0, 399), [](Rgba pixel) { return pixel.r > 250; });
    };
    // The strip shows x 100 to 399: red up to 299, then green, cut off at its right edge.
    EXPECT_THAT(look().at(399, 50), LooksLike(0x00FF00));
    EXPECT_THAT(look().at(400, 50), LooksLike(GREY));
    EXPECT_FALSE(showsText());

    mouse("mousemove 350 50 mousedown 1 mousemove 200 60");
    // From 350 to 200 the pointer moves 150 to the left, and the strip scrolls by as much. Red now
    // ends at 150 and green at 350, where blue begins.
    ASSERT_TRUE(playUntil([&] { return strip.scrollPosition() == 150; }));
    const Bitmap seen = look();
    for (const auto& [x, color] : {std::pair<int, Color>{99, GREY},
                                   {100, 0xFF0000},
                                   {149, 0xFF0000},
                                   {150, 0x00FF00},
                                   {399, 0x0000FF},
                                   {400, GREY}}) {
        EXPECT_THAT(seen.at(x, 50), LooksLike(color)) << x;
    }

    // Button 5 is the wheel turned down in X. Thirty clicks are more than enough to reach the end,
    // where the scroll position stops at its maximum.
    mouse("mouseup 1 mousemove 150 250 click --repeat 30 --delay 1 5");
    ASSERT_TRUE(playUntil([&] { return text.scrollPosition() == text.maxScrollPosition(); }));
    EXPECT_TRUE(showsText());
}

TEST_P(RealWindow, ClicksReachWhatIsDrawnUnderThemAlsoInALetterbox) {
    std::vector<std::string> tapped;
    stage.onTap([&](const Touch& touch) { tapped.push_back(touch.target->name); });
    // Blue is added later and lies over red from x = 150, so 149 and 150 are on either side of the
    // visible border.
    for (const auto& [name, x, color] : {std::tuple{"red", 100, 0xFF0000}, {"blue", 150, 0x0000FF}}) {
        auto& quad = stage.add<Quad>(Size{100, 100}, color);
        quad.name = name;
        quad.x = x;
    }
    look();
    // The right click must add no tap. At 250 blue has just ended, so the ground is hit.
    mouse("mousemove 149 50 click 1 click 3 mousemove 150 50 click 1 mousemove 250 50 click 1");
    ASSERT_TRUE(playUntil([&] { return tapped.size() >= 3; }));

    // One and a half times the size, with a bar of 100 pixels on either side.
    SDL_SetWindowSize(&engine.window.sdl(), 1160, 600);
    const Bitmap seen = look({1160, 600});
    // Screen x 320 is (320 - 100) / 1.5 = 146.7 in the scene, still red, and 330 is 153.3, already
    // blue. The click on the bar at 50, 50 below must count for nothing.
    EXPECT_THAT(seen.at(320, 140), LooksLike(0xFF0000));
    EXPECT_THAT(seen.at(330, 140), LooksLike(0x0000FF));
    mouse("mousemove 50 50 click 1 mousemove 330 140 click 1 mousemove 320 140 click 1");
    ASSERT_TRUE(playUntil([&] { return tapped.size() >= 5; }));
    EXPECT_THAT(tapped, testing::ElementsAre("red", "blue", "ground", "blue", "red"));
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values("opengl", "software"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace quorvel
