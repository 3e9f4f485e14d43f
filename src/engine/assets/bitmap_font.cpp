/*
 * Reads a font descriptor into tables and answers lookups from them: advances and kerning by
 * character code, and glyph shapes by strike. Unknown codes give zero or an empty shape instead of
 * failing.
 */
#include "engine/assets/bitmap_font.h"

#include "engine/assets/descriptors.h"

namespace quorvel {
namespace {

/// Enlarging a strike by this little does not show.
constexpr double SIZE_TOLERANCE = 0.98;
constexpr std::size_t NUMBERS_PER_SHAPE = 6;

// Keys are decimal, so "65" is A; one that is no number throws a logic_error, which readFile()
// reports as an AssetError.
char32_t codeOf(const std::string& key) {
    return static_cast<char32_t>(std::stoul(key));
}

BitmapFont::Shape shapeAt(const nlohmann::json& numbers, std::size_t first) {
    return {descriptors::rectAt(numbers, first), {numbers.at(first + 4), numbers.at(first + 5)}};
}

BitmapFont::Strike strikeOf(const nlohmann::json& json) {
    BitmapFont::Strike strike{.size = json.at("size")};
    for (const auto& [code, numbers] : json.at("glyphs").items()) {
        // Each glyph has twelve numbers: the fill takes 0 to 5 and the outline 6 to 11.
        strike.glyphs[codeOf(code)] = {shapeAt(numbers, 0), shapeAt(numbers, NUMBERS_PER_SHAPE)};
    }
    return strike;
}

}  // namespace

BitmapFont::Shape BitmapFont::Strike::shapeOf(char32_t code, bool outline) const {
    const auto found = glyphs.find(code);
    if (found == glyphs.end()) return {};
    return outline ? found->second.outline : found->second.fill;
}

BitmapFont::BitmapFont(const std::filesystem::path& descriptor) {
    descriptors::readFile(descriptor, [&](const nlohmann::json& json) {
        _page = descriptors::pageOf(json.at("page"), descriptor.parent_path());
        _lineHeight = json.at("lineHeight");
        _ascent = json.at("ascent");
        for (const auto& [code, advance] : json.at("advances").items()) _advances[codeOf(code)] = advance;
        for (const auto& pair : json.at("kerning")) {
            _kerning[{pair.at(0).get<std::uint32_t>(), pair.at(1).get<std::uint32_t>()}] = pair.at(2);
        }
        for (const auto& strike : json.at("strikes")) _strikes.push_back(strikeOf(strike));
    });
}

double BitmapFont::advance(char32_t code) const {
    const auto found = _advances.find(code);
    return found == _advances.end() ? 0 : found->second;
}

double BitmapFont::kerning(char32_t left, char32_t right) const {
    const auto found = _kerning.find({left, right});
    return found == _kerning.end() ? 0 : found->second;
}

// The first fit wins, so the descriptor must list its strikes in ascending size. With 16, 32 and
// 64, a request for 32.5 needs 31.85 and gets 32, while 33 needs 32.34 and gets 64. Null if the
// font has no strikes.
const BitmapFont::Strike* BitmapFont::strikeFor(double pixels) const {
    for (const Strike& strike : _strikes) {
        if (strike.size >= pixels * SIZE_TOLERANCE) return &strike;
    }
    return _strikes.empty() ? nullptr : &_strikes.back();
}

}  // namespace quorvel
