#pragma once

#include "engine/assets/asset_manager.h"
#include "engine/assets/resource_directory.h"
#include "engine/runtime.h"

namespace quorvel {

/// Ticks until one of the game's atlases is there.
inline void loadAtlas(AssetManager& assets, std::string_view folder = "textures") {
    bool isLoaded = false;
    assets.enqueueAtlas(resourceDirectory() / folder / "{0}x");
    assets.loadQueue([&](double progress) { isLoaded = progress == 1; });
    while (!isLoaded) Runtime::getInstance().tick();
}

}  // namespace quorvel
