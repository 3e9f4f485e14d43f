#pragma once

#include <filesystem>

namespace quorvel {

/// The folder of the game's atlases, fonts, sounds and data: share/quorvel beside the running program in a
/// build tree, or share/games/quorvel beside its games folder once installed.
std::filesystem::path resourceDirectory();

}  // namespace quorvel
