/*
 * Downloads one picture, loads it into the screen's own asset manager and then has the derived
 * class build the rest. A failed download still goes on to the load queue, so build can run with
 * hasPhoto false and the screen does not wait for a photo that is not coming.
 */
#include "screens/photo_screen.h"

#include "engine/display/image.h"
#include "platform/platform.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr double HEADER_POINTS = 28;
constexpr double HEADER_CENTER_Y = 100;

// Cuts the query or fragment first, then the folders and the extension, so "a/b/photo.jpg?x=1"
// gives "photo". The result must equal the derived class's photoName for the photo to be found.
std::string baseName(const std::string& address) {
    return std::filesystem::path(address.substr(0, address.find_first_of("?#"))).stem().string();
}

}  // namespace

APhotoScreen::APhotoScreen(std::string_view waitingText, const std::string& address,
                           std::string_view photoName)
    : _photoName(photoName),
      _text(add<TextField>(waitingText, TextStyle{.size = scaleValue(HEADER_POINTS), .outline = true},
                           screenSize())) {
    const auto decode = [this, fileName = baseName(address)](std::optional<std::string> bytes) {
        if (bytes) _aManager.enqueuePicture(fileName, std::move(*bytes));
        _aManager.loadQueue([this](double progress) {
            if (progress == 1) onLoaded();
        });
    };
    platform().backend.download(address, guard(decode));
}

void APhotoScreen::showHeader(std::string_view text) {
    _text.setText(text);
    _text.alignCenterY(scaleValue(HEADER_CENTER_Y));
}

void APhotoScreen::onLoaded() {
    const bool hasPhoto = _aManager.hasTexture(_photoName);
    if (hasPhoto) {
        auto& photo = add<Image>(_aManager.getTexture(_photoName));
        photo.name = _photoName;
        photo.scaleProportionalByWidth(screenWidth());
        photo.centerOn(screenCenter());
        sendToBack(photo);
    }
    build(hasPhoto);
}

}  // namespace quorvel
