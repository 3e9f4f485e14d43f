#include "font/recipes.h"

#include <array>
#include <stdexcept>

namespace quorvel {
namespace {

/// Small text is only crisp at its own size. Large text shrinks well, and each large size costs much memory.
constexpr std::array SIZE_LADDER{8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                                 22, 24, 26, 30, 34, 40, 46, 56, 76, 116};

std::vector<int> sizesUpTo(int largest) {
    std::vector<int> sizes(SIZE_LADDER.begin(), SIZE_LADDER.end());
    std::erase_if(sizes, [&](int size) { return size > largest; });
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
        {"OldSansBlack", english + U"é", sizesUpTo(116)},
        {"LCD", U"0123456789: APM", sizesUpTo(76)},
        {"Arial", english + range(U'À', U'ÿ') + U"ʻ", sizesUpTo(56)},
    }};
    for (const FontRecipe& recipe : recipes) {
        if (recipe.name == name) return recipe;
    }
    throw std::runtime_error("no font is called " + std::string(name));
}

}  // namespace quorvel
