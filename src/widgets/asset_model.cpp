/*
 * Loads the game's pictures and sounds and hands them out by name. A few loose pictures are read
 * in the constructor, while atlases and sounds are queued and reported through a callback. Lookups
 * try the mission atlases first and then the main ones.
 */
#include "widgets/asset_model.h"

#include "engine/runtime.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

// A width of exactly 920 already gets scale factor 2.
constexpr double NARROWEST_2X_SCREEN = 920;
constexpr Size SPLASH_BOX{2272, 1704};
constexpr Size PARTICLE_BOX{64, 64};

// The error code keeps a failed file check from throwing its own exception, so it too ends as an
// AssetError.
Texture loosePicture(const std::filesystem::path& file, Size box) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) throw AssetError(file);
    return Texture::fromFile(file, box);
}

AssetManager::OnProgress whenComplete(std::function<void()> onLoaded) {
    return [onLoaded = std::move(onLoaded)](double progress) {
        if (progress == 1) onLoaded();
    };
}

}  // namespace

// Relies on declaration order: the second manager reads the first one's scale factor, and the path
// is moved away only after the pictures have used it.
AssetModel::AssetModel(std::filesystem::path resources)
    : aManager(screenWidth() < NARROWEST_2X_SCREEN ? 1 : 2),
      aManager_SP(aManager.scaleFactor()),
      splashTexture(loosePicture(resources / "splash.jpg", SPLASH_BOX)),
      textureWhite(loosePicture(resources / "particles/smoke-white.png", PARTICLE_BOX)),
      textureDark(loosePicture(resources / "particles/smoke-dark.png", PARTICLE_BOX)),
      textureTapEffect(loosePicture(resources / "particles/tap-effect.png", PARTICLE_BOX)),
      _resources(std::move(resources)) {}

void AssetModel::loadMainAssets(std::function<void()> onLoaded) {
    aManager.enqueueAtlas(_resources / "textures/{0}x");
    aManager.enqueueSounds(_resources / "audio");
    aManager.loadQueue(whenComplete(std::move(onLoaded)));
}

// Purges first, so the previous mission's atlases are not kept beside the new ones.
void AssetModel::loadMissionAtlas(std::function<void()> onLoaded) {
    aManager_SP.purge();
    aManager_SP.enqueueAtlas(_resources / "textures-sp/{0}x");
    aManager_SP.loadQueue(whenComplete(std::move(onLoaded)));
}

// A mirrored object's negative scale counts by its size. Lengths are cut to whole pixels but never
// below one: 25 at 0.5 gives 12, and 30 at 0.01 gives 1.
Bitmap AssetModel::copyToBitmap(const DisplayObject& object, double scale) {
    const Bitmap whole = Runtime::getInstance().drawToBitmap(object);
    const auto scaled = [scale](int length) {
        return std::max(1, static_cast<int>(length * std::abs(scale)));
    };
    return whole.resized(scaled(whole.width()), scaled(whole.height()));
}

const Texture& texture(std::string_view name) {
    const AssetModel& assets = AssetModel::getInstance();
    return (assets.aManager_SP.hasTexture(name) ? assets.aManager_SP : assets.aManager).getTexture(name);
}

SoundChannel playSound(std::string_view name, const SoundOptions& options) {
    return AssetModel::getInstance().aManager.playSound(name, options);
}

void playClick() {
    playSound("generalclick24");
}

}  // namespace quorvel
