#pragma once

#include <filesystem>

namespace quorvel {

/// Where the tests and the game's programs were built.
inline std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace quorvel
