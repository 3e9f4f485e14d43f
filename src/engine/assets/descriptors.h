#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_error.h"
#include "engine/render/texture.h"

// What the descriptors of atlases and fonts have in common. For this folder only.
namespace quorvel::descriptors {

/// Hands the parsed file to `read`, and turns whatever is wrong with it into an AssetError.
template <class Reader>
void readFile(const std::filesystem::path& file, Reader read) {
    try {
        read(nlohmann::json::parse(std::ifstream(file)));
    } catch (const nlohmann::json::exception&) {
        throw AssetError(file);
    } catch (const std::logic_error&) {
        throw AssetError(file);
    }
}

inline Rect rectAt(const nlohmann::json& numbers, std::size_t first = 0) {
    return {numbers.at(first), numbers.at(first + 1), numbers.at(first + 2), numbers.at(first + 3)};
}

inline Size sizeOf(const nlohmann::json& numbers) {
    return {numbers.at(0), numbers.at(1)};
}

inline std::shared_ptr<TexturePage> pageOf(const nlohmann::json& page, const std::filesystem::path& folder) {
    std::vector<TexturePage::Band> bands;
    for (const auto& band : page.at("bands"))
        bands.push_back({folder / band.at("file").get<std::string>(), band.at("top")});
    return std::make_shared<TexturePage>(std::move(bands), sizeOf(page.at("size")));
}

}  // namespace quorvel::descriptors
