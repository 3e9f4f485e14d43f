/*
 * Asks SDL for the program's folder, falling back to the current one, and prefers the build tree's
 * resources if they exist.
 */
#include "engine/assets/resource_directory.h"

#include <SDL.h>

#include <memory>

namespace quorvel {

std::filesystem::path resourceDirectory() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path programFolder = base ? base.get() : "./";
    std::filesystem::path inBuildTree = programFolder / "share/quorvel";
    std::error_code ignored;
    if (std::filesystem::is_directory(inBuildTree, ignored)) return inBuildTree;
    // From /usr/games/ this gives /usr/share/games/quorvel.
    return (programFolder / "../share/games/quorvel").lexically_normal();
}

}  // namespace quorvel
