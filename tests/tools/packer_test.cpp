/*
 * Saves small pictures as PNG files, packs them into atlases and checks the atlas data and the
 * page pixels that come out. Each test adds its pictures before it packs. Results are looked up by
 * scale, 2x or 1x, and by the picture's path without its extension.
 */
#include "atlas/packer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace quorvel {
namespace {

using nlohmann::json;

constexpr Texel RED{255, 0, 0, 255};
constexpr Texel CLEAR_GREEN{0, 255, 0, 0};

class Packer : public testing::Test {
protected:
    void add(const std::string& name, const Pixmap& picture) {
        const auto file = pictures / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        picture.savePng(file);
    }

    void pack(const std::string& manifest = "{}", int maxPageSide = MAX_PAGE_SIDE) {
        std::ofstream(pictures / "manifest.json") << manifest;
        packAtlases(pictures, folder.path(), maxPageSide);
    }

    json frame(const std::string& scale, const std::string& name) const {
        return json::parse(std::ifstream(folder.path() / scale / "atlas.json")).at("frames").at(name);
    }

    /// Counted from the top left of the frame's rect.
    Texel texel(const std::string& scale, const std::string& name, int x, int y) const {
        const json entry = frame(scale, name);
        const auto page = Pixmap::load(folder.path() / scale / ("page-" + entry["page"].dump() + "-0.png"));
        return page.at(entry["rect"][0].get<int>() + x, entry["rect"][1].get<int>() + y);
    }

    TempFolder folder;
    std::filesystem::path pictures = folder.path() / "pictures";
};

TEST_F(Packer, ATrimmedPictureIsPlacedFromItsBoxAtEverySize) {
    Pixmap picture(64, 48);
    picture.paste(Pixmap(16, 8, RED), 8, 16);
    add("cars/red", picture);
    // The box is in 2x pixels: 40 by 31 becomes 20 by 15.5 units, and the red part at (8, 16)
    // moves to ((8 - 12) / 2, (16 - 4) / 2) = (-2, 6).
    pack(R"({"cars/red": {"box": [12, 4, 40, 31], "reduced": true}})");

    EXPECT_EQ(frame("2x", "cars/red")["box"], json({20, 15.5}));
    EXPECT_EQ(frame("1x", "cars/red")["box"], json({20, 15.5}));
    // The red part lies at (-2, 6, 8, 4); each size keeps one of its own pixels around that.
    EXPECT_EQ(frame("2x", "cars/red")["place"], json({-2.5, 5.5, 9, 5}));
    // A reduced frame has half the pixels of its scale, so its margin doubles: one unit at 2x, two
    // at 1x.
    EXPECT_EQ(frame("2x", "cars/red")["reduced"]["place"], json({-3, 5, 10, 6}));
    EXPECT_EQ(frame("1x", "cars/red")["place"], json({-3, 5, 10, 6}));
    EXPECT_EQ(frame("1x", "cars/red")["reduced"]["place"], json({-4, 4, 12, 8}));
}

TEST_F(Packer, FilteringFindsNoForeignColourAtAnEdge) {
    add("ground", Pixmap(8, 8, RED));
    Pixmap dot(8, 8, CLEAR_GREEN);
    dot.at(4, 4) = RED;
    add("dot", dot);
    pack();

    EXPECT_EQ(frame("1x", "ground")["place"], json({0, 0, 4, 4}));
    // The edge colour must go on outside the rect, here two texels out at the top left and, below,
    // at the bottom right.
    EXPECT_EQ(texel("2x", "ground", -2, -2), RED);
    EXPECT_EQ(texel("1x", "ground", 5, 5), RED);
    // The trimmed frame starts one clear texel before the dot; that texel takes the dot's red but
    // keeps alpha 0.
    EXPECT_EQ(texel("2x", "dot", 0, 0), (Texel{255, 0, 0, 0}));
    // One opaque texel among four gives alpha 255 / 4, rounded to 64, and the clear green must not
    // tint the red.
    EXPECT_EQ(texel("1x", "dot", 1, 1), (Texel{255, 0, 0, 64}));
}

TEST_F(Packer, TheLargestPictureIsTheOneThatGoesToASecondPage) {
    add("a building", Pixmap(56, 56, RED));
    add("rails", Pixmap(20, 20, RED));
    // Wholly transparent, so its 100 pixels do not count against the page limit of 64.
    add("nothing", Pixmap(100, 100));
    pack("{}", 64);

    EXPECT_EQ(frame("2x", "rails")["page"], 0);
    EXPECT_EQ(frame("2x", "a building")["page"], 1);
    // 56 plus 2 on each side: the page is only as wide as its content needs.
    EXPECT_EQ(Pixmap::load(folder.path() / "2x/page-1-0.png").width(), 60);
    EXPECT_THROW(pack("{}", 32), std::runtime_error);
}

TEST_F(Packer, ADamagedPictureIsNamed) {
    add("rails", Pixmap(4, 4, RED));
    std::filesystem::resize_file(pictures / "rails.png", 20);
    EXPECT_THAT([&] { pack(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("rails.png")));
}

}  // namespace
}  // namespace quorvel
