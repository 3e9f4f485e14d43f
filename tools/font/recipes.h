#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct FontRecipe {
    std::string name;
    std::u32string characters;
    /// The em sizes to draw, in pixels, ascending.
    std::vector<int> sizes;
};

/// Throws when the game has no font of that name.
FontRecipe fontRecipe(std::string_view name);

}  // namespace quorvel
