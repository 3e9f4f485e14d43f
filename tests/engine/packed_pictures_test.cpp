/*
 * Checks the packed atlases against the source pictures, once for each scale factor. One test adds
 * up the alpha of every source picture and of its place on the atlas page; a picture that is
 * missing, cut off or overlaid gives a different sum. The other test fixes the proportions of
 * certain pictures. Both look textures up by name, so the names must match the source files.
 */
#include <gmock/gmock.h>

#include "engine/display/image.h"
#include "engine/engine_fixture.h"
#include "support/load_atlas.h"
#include "support/page_pixels.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

/// How much a part of a picture covers, in pixels.
double coverageOf(const Bitmap& picture, const Rect& part) {
    // Alpha runs from 0 to 255, so the sum over 255 counts full pixels, and two half-transparent
    // ones count as about one.
    double sum = 0;
    for (auto y = static_cast<int>(part.y); y < part.bottom(); ++y) {
        for (auto x = static_cast<int>(part.x); x < part.right(); ++x) sum += picture.at(x, y).a;
    }
    return sum / 255;
}

/// The parameter is the scale factor.
class PackedPictures : public EngineTest, public testing::WithParamInterface<int> {
protected:
    /// In square points.
    double coverage(const TextureRegion& region) {
        // Each page is read back once and kept by its id, since many pictures share one page.
        Bitmap& page = _pages[region.page->id()];
        if (page.isEmpty()) page = pixelsOf(*region.page);
        // Turns pixels into points. It is applied twice because coverage is an area, which makes
        // results comparable between scale factors.
        const double pointsPerPixel = region.place.width / region.source.width;
        return coverageOf(page, region.source) * pointsPerPixel * pointsPerPixel;
    }

    void expectPacked(const fs::path& folder) {
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            if (file.extension() != ".png") continue;
            // The name is the path below the folder without its extension, so a subfolder becomes
            // part of it.
            const std::string name = file.lexically_relative(folder).replace_extension();
            // A missing picture ends the check of this folder, but the caller goes on with the
            // next one.
            ASSERT_TRUE(assets.hasTexture(name)) << name;
            const Bitmap source = Bitmap::load(file).value();
            // Sources are taken to have two pixels to a point, hence four to a square point.
            const double drawn = coverageOf(source, {0, 0, 1.0 * source.width(), 1.0 * source.height()}) / 4;
            const Texture& texture = assets.getTexture(name);
            // With nothing drawn, the tolerances below would be zero and an empty place would
            // pass.
            EXPECT_GT(drawn, 0) << name;
            EXPECT_NEAR(coverage(texture.full), drawn, drawn * 0.03) << name;
            // Not every texture needs a reduced version. Where there is one, it may differ by 6
            // percent instead of 3, as shrinking blurs the edges.
            if (texture.reduced.page) {
                EXPECT_NEAR(coverage(texture.reduced), drawn, drawn * 0.06) << name;
            }
        }
    }

    AssetManager assets{GetParam()};

private:
    std::map<std::uint64_t, Bitmap> _pages;
};

TEST_P(PackedPictures, AreAllThereAndWhole) {
    loadAtlas(assets, "textures");
    loadAtlas(assets, "textures-sp");
    // Every entry here has to be a folder, because each one is walked through in turn.
    for (const fs::path& folder : fs::directory_iterator(SOURCE_FOLDER "/assets/pictures"))
        expectPacked(folder);
}

// Stops, couplings and taps are judged on boxes, so a picture that is redrawn must keep its proportions.
TEST_P(PackedPictures, KeepTheProportionsThatPlayDependsOn) {
    // Each size is the width to scale to and the height that must follow from it. Rails drawn 200
    // wide must come out 115 high, to within 0.01.
    const std::vector<std::pair<std::string, Size>> boxes{
        {"EMD-GP38-2", {120, 96.5}},
        {"alco-c415", {115, 87.5}},
        {"RSD-15-Alligator", {130, 101.5}},
        {"emd-mp15-dc", {130, 103.5}},
        {"EMD-BL2", {125, 96.5}},
        {"alco-dh643", {145, 108.5}},
        {"EMD-SD40-2", {150, 108.5}},
        {"EMD-SD50", {150, 108.5}},
        {"The-Baldwin-AS-16", {110, 82.5}},
        {"Baldwin-VO-1000", {115, 87.5}},
        {"baldwin-sharknose-rf-16", {125, 106.5}},
        {"centennial-dd40x", {263, 184.5}},
        {"gtle-big-blows", {300, 209.5}},
        {"ge-es44c4", {180, 137.5}},
        {"f59phi", {143, 118.5}},
        {"F40PHM-2", {143, 115.5}},
        {"ge-p42-genesis", {190, 144.5}},
        {"big-boy-steam", {300, 209.5}},
        {"DR-12-8-3000-Centipede", {195, 145.5}},
        {"burlington", {115, 94.5}},
        {"Centennial-DD40X-guest", {263, 184.5}},
        {"electric-train", {240, 165.5}},
        {"general-electric-E60", {200, 150.5}},
        {"cargo-1", {110, 93.5}},
        {"cargo-2", {110, 93.5}},
        {"cargo-3", {110, 93.5}},
        {"cargo-4", {110, 93.5}},
        {"cargo-5", {110, 93.5}},
        {"cargo", {110, 108.5}},
        {"cargo-6", {110, 93.5}},
        {"cargo-6-empty", {110, 93.5}},
        {"Amtrak-superliner", {170, 133.5}},
        {"rails", {200, 115}},
        {"street", {200, 115}},
        {"red-line", {70, 40}},
    };
    loadAtlas(assets);
    for (const auto& [name, wanted] : boxes) {
        ASSERT_TRUE(assets.hasTexture(name)) << name;
        Image image(assets.getTexture(name));
        image.scaleProportionalByWidth(wanted.width);
        EXPECT_NEAR(image.height(), wanted.height, 0.01) << name;
    }
}

// The tests run at scale 1 and 2, and the number at the end of a test's name is that scale.
INSTANTIATE_TEST_SUITE_P(, PackedPictures, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
}  // namespace quorvel
