#pragma once

#include <filesystem>

namespace quorvel {

/// The folder of the game's atlases, fonts, sounds and data: share/quorvel beside the running program in a
/// build tree, or beside its bin folder once installed.
std::filesystem::path resourceDirectory();

}  // namespace quorvel
