#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "support/load_atlas.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

/// How much a part of a picture covers, in pixels.
double coverageOf(const Bitmap& picture, const Rect& part) {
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
        Bitmap& page = _pages[region.page->id()];
        if (page.isEmpty()) page = region.page->takePixels();
        const double pointsPerPixel = region.place.width / region.source.width;
        return coverageOf(page, region.source) * pointsPerPixel * pointsPerPixel;
    }

    void expectPacked(const fs::path& folder) {
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            if (file.extension() != ".png") continue;
            const std::string name = file.lexically_relative(folder).replace_extension();
            ASSERT_TRUE(assets.hasTexture(name)) << name;
            const Bitmap source = Bitmap::load(file).value();
            const double drawn = coverageOf(source, {0, 0, 1.0 * source.width(), 1.0 * source.height()}) / 4;
            const Texture& texture = assets.getTexture(name);
            EXPECT_GT(drawn, 0) << name;
            EXPECT_NEAR(coverage(texture.full), drawn, drawn * 0.03) << name;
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
    for (const fs::path& folder : fs::directory_iterator(SOURCE_FOLDER "/assets/pictures"))
        expectPacked(folder);
}

INSTANTIATE_TEST_SUITE_P(, PackedPictures, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
}  // namespace quorvel
