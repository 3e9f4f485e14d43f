#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace quorvel {

/// Reads "1136x640". Throws std::runtime_error unless it is a landscape size that a screen could have.
Size parseScreenSize(const std::string& text);

/// What the command line asks for.
struct Options {
    std::optional<Size> size;
    bool isFullscreen = false;
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    /// The payload of the notification that started the game.
    std::optional<std::string> notification;

    /// Nothing when --help or --version has been answered. Throws std::runtime_error on bad input.
    static std::optional<Options> parse(int argc, const char* const* argv);

    /// The command that starts this program again in the same way, from any folder.
    std::vector<std::string> command() const;
};

}  // namespace quorvel
