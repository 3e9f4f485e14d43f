#pragma once

#include <filesystem>
#include <stdexcept>

namespace quorvel {

/// A file that the game ships is missing or damaged. `what()` is one line for the player.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::filesystem::path& file)
        : std::runtime_error("the game's file " + file.string() + " is missing or damaged") {}
};

}  // namespace quorvel
