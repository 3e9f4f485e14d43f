#pragma once

#include "engine/assets/asset_manager.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"

namespace quorvel {

/// A screen that shows a waiting text until the photo behind it has been downloaded.
class APhotoScreen : public Sprite {
protected:
    /// Only a picture file with the base name `photoName` counts as the photo.
    APhotoScreen(std::string_view waitingText, const std::string& address, std::string_view photoName);

    /// Runs once, when the download has ended, unless the screen has been left by then.
    virtual void build(bool hasPhoto) = 0;

    /// Turns the waiting text into the screen's header.
    void showHeader(std::string_view text);

private:
    void garbage() override { _aManager.purge(); }
    void onLoaded();

    std::string _photoName;
    AssetManager _aManager;
    TextField& _text;
};

}  // namespace quorvel
