/*
 * Keeps fonts by name and, when there is a window, uploads the bands of their page during the load
 * itself.
 */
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
        for (const TexturePage::Band& band : font.page().bands()) {
            const std::optional<Bitmap> pixels = Bitmap::load(band.file);
            if (!pixels) throw AssetError(band.file);
            runtime.renderer().uploadBand(font.page(), band.top, *pixels);
        }
    }
    // Stored only after its bands are uploaded, so a failure leaves no half-loaded font behind.
    _fonts.emplace(name, std::move(font));
}

const BitmapFont& FontLibrary::get(std::string_view name) {
    try {
        load(name);
    } catch (const AssetError&) {
        Runtime::getInstance().reportMissingAsset(name);
        // The blank font takes the name, so later calls neither read the file again nor report it.
        _fonts.emplace(name, BitmapFont());
    }
    return _fonts.find(name)->second;
}

}  // namespace quorvel
