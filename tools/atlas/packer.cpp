/*
 * Turns a folder of pictures into one atlas per entry of SCALE_FOLDERS. Each picture is loaded
 * once, trimmed and halved into a run of sizes, and each atlas takes its frames from that run.
 * When the frames of all pictures are ready, each atlas is laid out, saved and indexed on its own.
 * The layout writes page and position into the tiles, so a frame can be described only after it.
 */
#include "atlas/packer.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "atlas/retouch.h"
#include "sheet/parallel.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int PADDING = 2;
constexpr double SOURCE_PIXELS_PER_POINT = 2;
/// The atlas at index n starts from the pictures halved n times.
constexpr std::array SCALE_FOLDERS{"2x", "1x"};

struct Copy {
    Tile tile;
    std::array<double, 4> place;
};

struct Frame {
    std::string name;
    /// x, y, width and height, in points.
    std::array<double, 4> box;
    /// The full copy, then the reduced one if there is one.
    std::vector<Copy> copies;
};

// Names are paths below the folder without the extension, so "a/b.png" gives "a/b". Sorting them
// keeps the output independent of the order in which the file system lists files.
std::vector<std::string> pictureNames(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".png") names.push_back(file.lexically_relative(folder).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

// Without a manifest every picture gets the defaults; a malformed one throws.
json readManifest(const fs::path& folder) {
    std::ifstream stream(folder / "manifest.json");
    return stream ? json::parse(stream) : json::object();
}

Copy cutOut(const Pixmap& picture, double pointsPerPixel, const std::array<double, 4>& box) {
    const TexelRect part = visiblePart(picture);
    Pixmap trimmed = picture.part(part);
    // Must come before the padding is cut, because the padding repeats the edge texels and should
    // repeat their new colours.
    bleedColours(trimmed);
    return {
        {trimmed.part({-PADDING, -PADDING, part.width + 2 * PADDING, part.height + 2 * PADDING}), PADDING},
        {part.x * pointsPerPixel - box[0], part.y * pointsPerPixel - box[1], part.width * pointsPerPixel,
         part.height * pointsPerPixel}};
}

/// The picture's frame in each atlas.
std::array<Frame, SCALE_FOLDERS.size()> makeFrames(const std::string& name, Pixmap picture,
                                                   const json& entry) {
    auto box = entry.value("box", std::array{0.0, 0.0, 1.0 * picture.width(), 1.0 * picture.height()});
    // The manifest's box is in source pixels: a width of 100 becomes 50 points.
    for (double& length : box) length /= SOURCE_PIXELS_PER_POINT;
    const std::size_t copiesPerFrame = entry.value("reduced", false) ? 2 : 1;

    std::vector<Copy> sizes{cutOut(picture, 1 / SOURCE_PIXELS_PER_POINT, box)};
    // Two sizes do for plain frames. With reduced copies it takes three: the first atlas uses
    // sizes 0 and 1, the second 1 and 2.
    while (sizes.size() < SCALE_FOLDERS.size() + copiesPerFrame - 1) {
        picture = halved(picture);
        // The shift sees the count before the push: the first halving has 2 / 2 = 1 point per
        // pixel, the second 4 / 2 = 2.
        sizes.push_back(cutOut(picture, (1 << sizes.size()) / SOURCE_PIXELS_PER_POINT, box));
    }
    std::array<Frame, SCALE_FOLDERS.size()> frames;
    auto first = sizes.begin();
    for (Frame& frame : frames) {
        // Copies rather than moves, since neighbouring frames may share a size.
        frame = {name, box, {first, first + static_cast<int>(copiesPerFrame)}};
        ++first;
    }
    return frames;
}

json describe(const Copy& copy) {
    const TexelRect rect = copy.tile.rect();
    return {
        {"page", copy.tile.page}, {"rect", {rect.x, rect.y, rect.width, rect.height}}, {"place", copy.place}};
}

json describe(const Frame& frame) {
    json entry = describe(frame.copies[0]);
    entry["box"] = {frame.box[2], frame.box[3]};
    if (frame.copies.size() > 1) entry["reduced"] = describe(frame.copies[1]);
    return entry;
}

void saveAtlas(std::vector<Frame>& frames, const fs::path& folder, int maxPageSide) {
    // These point into `frames`, which must not grow or shrink until the index is written.
    std::vector<Tile*> tiles;
    for (Frame& frame : frames) {
        for (Copy& copy : frame.copies) tiles.push_back(&copy.tile);
    }
    const std::vector<Page> pages = layOutPages(tiles, maxPageSide);

    // Old pages go only once the layout has succeeded, so a picture too large for a page leaves
    // this folder as it was.
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::vector<json> pageEntries;
    for (const Page& page : pages)
        pageEntries.push_back(savePage(page, folder / fmt::format("page-{}", pageEntries.size())));

    json index{{"pages", pageEntries}, {"frames", json::object()}};
    for (const Frame& frame : frames) index["frames"][frame.name] = describe(frame);
    saveIndex(index, folder / "atlas.json");
}

}  // namespace

void packAtlases(const fs::path& pictures, const fs::path& output, int maxPageSide) {
    const std::vector<std::string> names = pictureNames(pictures);
    const json manifest = readManifest(pictures);

    // Every slot exists beforehand, so workers fill their own without a lock and the order stays
    // that of the names.
    std::vector atlases(SCALE_FOLDERS.size(), std::vector<Frame>(names.size()));
    forEachInParallel(names.size(), [&](std::size_t index) {
        const std::string& name = names[index];
        auto frames =
            makeFrames(name, Pixmap::load(pictures / (name + ".png")), manifest.value(name, json::object()));
        for (std::size_t scale = 0; scale < frames.size(); ++scale)
            atlases[scale][index] = std::move(frames[scale]);
    });
    forEachInParallel(atlases.size(), [&](std::size_t scale) {
        saveAtlas(atlases[scale], output / SCALE_FOLDERS[scale], maxPageSide);
    });
}

}  // namespace quorvel
