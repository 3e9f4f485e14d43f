/*
 * Composes frames without a screen and checks the pixels, the number of batches and whether a
 * frame counts as changed. Pictures are made in memory from plain colours, so each expected pixel
 * can be worked out by hand. Text is checked by its measured bounds alone.
 */
#include "engine/display/movie_clip.h"
#include "engine/display/text_field.h"
#include "engine/display/tiled_image.h"
#include "engine/engine_fixture.h"

namespace quorvel {
namespace {

// The 64 pixels are the whole of the 8 by 8 bitmap.
Texture filled(Rgba color) {
    const Bitmap bitmap(8, 8);
    std::fill_n(bitmap.pixels(), 64, color);
    return Texture::fromBitmap(bitmap);
}

// Allows for rounding in blending and sampling; alpha is not compared.
void expectNear(Rgba seen, Rgba wanted) {
    EXPECT_NEAR(seen.r, wanted.r, 3);
    EXPECT_NEAR(seen.g, wanted.g, 3);
    EXPECT_NEAR(seen.b, wanted.b, 3);
}

class Drawing : public EngineTest {
protected:
    // The count belongs to a freshly composed frame, so changes made just before are included.
    std::size_t drawCalls() {
        runtime.composeFrame();
        return runtime.frame().batches().size();
    }
};

TEST_F(Drawing, BlendModesRespectThePicturesAlpha) {
    addQuad(stage, {0, 0, 400, 300}, 0x808080);
    auto& image = stage.add<Image>(filled({200, 0, 100, 128}));
    // Alpha 128 is about one half. For red over grey 128, normal gives 200 / 2 + 128 / 2 = 164 and
    // add gives 128 + 100 = 228. Multiply first gives 200 * 128 / 255 = 100, and half of that plus
    // 64 is 114.
    for (const auto& [mode, wanted] :
         {std::pair{BlendMode::normal, Rgba{164, 64, 114}}, std::pair{BlendMode::add, Rgba{228, 128, 178}},
          std::pair{BlendMode::multiply, Rgba{114, 64, 89}}}) {
        image.blendMode = mode;
        expectNear(runtime.drawStageToBitmap().at(4, 4), wanted);
    }
}

TEST_F(Drawing, TilesLeaveNoSeamsAtFractionalPlacesAndSizes) {
    stage.add<TiledImage>(filled({0, 255, 0, 255}), Size{500, 400}, 3.37).setPosition({-10.4, -3.7});
    const Bitmap picture = runtime.drawStageToBitmap();
    // The tiles reach past all four edges of the stage, so any pixel that is not nearly full green
    // is a gap.
    EXPECT_EQ(std::count_if(picture.pixels(), picture.pixels() + 400L * 300,
                            [](Rgba pixel) { return pixel.g < 250; }),
              0);
}

TEST_F(Drawing, ALargeSlantedPictureShowsItsOwnPixels) {
    const Bitmap bitmap(2048, 8);
    for (int index = 0; index < 2048 * 8; ++index)
        bitmap.pixels()[index] = index % 2048 < 1024 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    auto& image = stage.add<Image>(Texture::fromBitmap(bitmap));
    image.setSize({2000, 1000});
    // The pivot stays put under rotation, so the stage's centre shows the picture at 0.75 of its
    // width. That is column 1536 of 2048, in the green half.
    image.alignPivot({0.75, 0.5});
    image.rotation = -0.5;
    image.setPosition({200, 150});
    expectNear(runtime.drawStageToBitmap().at(200, 150), {0, 255, 0});
}

// Enlarged from a large page, as the yard's corner shade is on a big screen. Centred on the stage, each
// quarter of it lies in a quarter of the stage, so that both triangles of the picture are seen.
TEST_F(Drawing, AMirroredPictureShowsItsOwnPixels) {
    constexpr int SIDE = 1024;
    /// Top left, top right, bottom left, bottom right, on the page and on the stage alike.
    constexpr std::array QUARTERS{Rgba{255, 0, 0, 255}, Rgba{0, 255, 0, 255}, Rgba{0, 0, 255, 255},
                                  Rgba{255, 255, 255, 255}};
    constexpr std::array<Point, 4> STAGE_QUARTERS{Point{100, 75}, {300, 75}, {100, 225}, {300, 225}};
    const Bitmap bitmap(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        // Doubling before the integer division gives 0 or 1 for each half. The pixel at x 100, y
        // 600 gets 2 * 1 + 0 = 2, the bottom left.
        for (int x = 0; x < SIDE; ++x)
            bitmap.pixels()[y * SIDE + x] = QUARTERS.at(2 * (2 * y / SIDE) + 2 * x / SIDE);
    }
    auto& image = stage.add<Image>(Texture::fromBitmap(bitmap));
    image.setSize({SIDE * 1.1, SIDE * 1.1});
    struct Case {
        Point mirror;
        /// The quarter of the page that each quarter of the stage shows.
        std::array<int, 4> pageQuarters;
    };
    // Mirroring sideways swaps left and right, so the stage's top left shows quarter 1, the page's
    // top right.
    for (const auto& [mirror, pageQuarters] :
         {Case{{-1, 1}, {1, 0, 3, 2}}, Case{{1, -1}, {2, 3, 0, 1}}, Case{{-1, -1}, {3, 2, 1, 0}}}) {
        // The scale may still be negative from the case before, so its size is taken before the
        // new sign is applied.
        image.scaleX = mirror.x * std::abs(image.scaleX);
        image.scaleY = mirror.y * std::abs(image.scaleY);
        image.centerOn({200, 150});
        const Bitmap picture = runtime.drawStageToBitmap();
        for (std::size_t quarter = 0; quarter < STAGE_QUARTERS.size(); ++quarter) {
            const Point seen = STAGE_QUARTERS.at(quarter);
            SCOPED_TRACE(fmt::format("mirrored by {}, {} at {}, {}", mirror.x, mirror.y, seen.x, seen.y));
            expectNear(picture.at(seen.x, seen.y), QUARTERS.at(pageQuarters.at(quarter)));
        }
    }
}

TEST_F(Drawing, BatchesJoinOnlyWhereTheOrderCannotShow) {
    const Texture texture = filled({255, 0, 0, 255});
    stage.add<Image>(texture);
    auto& between = addQuad(stage, {100, 100, 8, 8});
    stage.add<Image>(texture).x = 50;
    // Its left edge is at the stage's width of 400, so it is out of sight and must not cost a
    // batch.
    stage.add<Image>(filled({})).x = 400;
    EXPECT_EQ(drawCalls(), 2);
    // The quad now overlaps the second picture. Drawing both pictures in one batch would put one
    // of them on the wrong side of it, so three batches are needed.
    between.setPosition({52, 0});
    EXPECT_EQ(drawCalls(), 3);
}

TEST_F(Drawing, OnlyAFrameThatLooksDifferentCountsAsChanged) {
    auto& clip =
        clock.add(stage.add<MovieClip>(std::vector{filled({1, 0, 0, 255}), filled({2, 0, 0, 255})}, 1));
    // This quad stays left of the stage for the whole tween, so its movement must not count as a
    // change.
    clock.tween(addQuad(stage, {-500, 0, 10, 10}), 5).moveBy({100, 0});
    EXPECT_TRUE(runtime.composeFrame());
    run(0.5);
    EXPECT_FALSE(runtime.composeFrame());
    // At one frame per second the clip turns to its second picture here.
    run(0.5);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_TRUE(runtime.composeFrame());
}

TEST_F(Drawing, TextWrapsAlignsAndShrinks) {
    const TextStyle style{.size = 20};
    const Rect word = TextField("don’t", style).bounds();
    // The apostrophe takes three bytes in UTF-8 but must be measured as one narrow character.
    EXPECT_LT(word.width, TextField("donWt", style).width());

    // Two words fit on a line of 2.5 word widths. That makes two lines for the first paragraph,
    // one empty line and one for the last word: 4 in all.
    const TextField wrapped("don’t don’t don’t\n\ndon’t", style, {word.width * 2.5, 0});
    EXPECT_NEAR(wrapped.height(), 4 * word.height, 1e-9);

    const TextField corner("don’t", {.size = 20, .horizontal = Align::end, .vertical = Align::end},
                           {300, 100});
    EXPECT_NEAR(corner.textBounds().right(), 300, 1e-9);
    EXPECT_NEAR(corner.textBounds().bottom(), 100, 1e-9);

    const TextField shrunk("A caption that is far too long", {.size = 20, .shrinkToFit = true}, {120, 26});
    EXPECT_LE(shrunk.textBounds().height, 26);
    // A cut-off character and an invalid byte must not keep the rest from being measured.
    EXPECT_GT(TextField("broken \xE2\x80 \xFF", style).width(), 0);
}

}  // namespace
}  // namespace quorvel
