#pragma once

#include "engine/assets/asset_manager.h"
#include "engine/core/singleton.h"
#include "engine/display/display_object.h"

namespace quorvel {

/// The one store of the game's pictures and sounds. The loads throw AssetError out of the tick that finds a
/// file missing or damaged.
class AssetModel : public Singleton<AssetModel> {
public:
    /// Takes its scale factor from the model's screen width. Throws AssetError.
    explicit AssetModel(std::filesystem::path resources);

    /// The main atlases and every sound.
    AssetManager aManager;
    /// The mission atlases, held only while a level that needs them is on show.
    AssetManager aManager_SP;

    /// The pictures outside the atlases, usable at once.
    const Texture splashTexture;
    const Texture textureWhite;
    const Texture textureDark;
    const Texture textureTapEffect;

    void loadMainAssets(std::function<void()> onLoaded);
    void loadMissionAtlas(std::function<void()> onLoaded);

    /// The object alone, as large as its own box times `scale`.
    static Bitmap copyToBitmap(const DisplayObject& object, double scale = 1);

private:
    std::filesystem::path _resources;
};

/// A picture of the main atlases, or of the mission atlases while they are loaded.
const Texture& texture(std::string_view name);

SoundChannel playSound(std::string_view name, const SoundOptions& options = {});

/// The sound of most buttons.
void playClick();

}  // namespace quorvel
