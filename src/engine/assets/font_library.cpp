#include "engine/assets/font_library.h"

#include "engine/assets/asset_error.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime.h"

namespace quorvel {

void FontLibrary::load(std::string_view name) {
    if (_fonts.contains(name)) return;
    BitmapFont font(_folder / (std::string(name) + ".json"));
    Runtime& runtime = Runtime::getInstance();
    if (runtime.hasWindow()) {
        const std::optional<Bitmap> pixels = Bitmap::load(font.page().file());
        if (!pixels) throw AssetError(font.page().file());
        font.page().setPixels(*pixels);
        runtime.renderer().upload(font.page());
    }
    _fonts.emplace(name, std::move(font));
}

const BitmapFont& FontLibrary::get(std::string_view name) {
    try {
        load(name);
    } catch (const AssetError&) {
        Runtime::getInstance().reportMissingAsset(name);
        _fonts.emplace(name, BitmapFont());
    }
    return _fonts.find(name)->second;
}

}  // namespace quorvel
