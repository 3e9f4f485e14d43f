#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/bitmap_font.h"

namespace quorvel {

/// The fonts of one folder, each read when it is first asked for and kept for the run.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Reads the font now, rather than for the first text in it. Throws AssetError.
    void load(std::string_view name);

    /// A font that cannot be read is reported as missing and draws nothing.
    const BitmapFont& get(std::string_view name);

private:
    std::filesystem::path _folder;
    std::map<std::string, BitmapFont, std::less<>> _fonts;
};

}  // namespace quorvel
