#include "font/recipes.h"

#include <array>
#include <stdexcept>

namespace quorvel {
namespace {

/// Small text is only crisp at its own size. Large text shrinks well, and each large size costs much memory.
std::vector<int> smallSizesAnd(std::initializer_list<int> large) {
    std::vector<int> sizes{8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24};
    sizes.insert(sizes.end(), large);
    return sizes;
}

std::u32string range(char32_t first, char32_t last) {
    std::u32string characters;
    for (char32_t character = first; character <= last; ++character) characters += character;
    return characters;
}

}  // namespace

FontRecipe fontRecipe(std::string_view name) {
    const std::u32string english = range(U' ', U'~') + U"‘’“”–—©";
    const std::array<FontRecipe, 3> recipes{{
        {"OldSansBlack", english + U"é", smallSizesAnd({26, 28, 30, 32, 36, 42, 48, 56, 76, 116})},
        {"LCD", U"0123456789: APM", smallSizesAnd({28, 33, 39, 46, 54, 64, 76})},
        {"Arial", english + range(U'À', U'ÿ') + U"ʻ", smallSizesAnd({28, 34, 42, 56})},
    }};
    for (const FontRecipe& recipe : recipes) {
        if (recipe.name == name) return recipe;
    }
    throw std::runtime_error("no font is called " + std::string(name));
}

}  // namespace quorvel
