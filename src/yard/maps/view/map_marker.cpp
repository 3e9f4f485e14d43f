/*
 * Builds markers from a picture and a caption, both placed around the marked spot at the origin.
 * Whether the icon is a pin decides how the picture is anchored and where target() aims.
 */
#include "yard/maps/view/map_marker.h"

#include "widgets/asset_model.h"
#include "yard/maps/view/map_symbols.h"

namespace quorvel {
namespace {

constexpr double CAPTION_POINTS = 14;

}  // namespace

// The eyes differ too, for players who cannot tell the two colours apart.
MarkerIcon MarkerIcon::redPin() {
    return {paintPin(0xE5483C, 0x701510), true};
}

MarkerIcon MarkerIcon::greenPin() {
    return {paintPin(0x4CC938, WHITE), true};
}

MarkerIcon MarkerIcon::reduced(const DisplayObject& object, double scale) {
    return {Texture::fromBitmap(AssetModel::copyToBitmap(object, scale * object.scaleX))};
}

MapMarker::MapMarker(MarkerOptions markerOptions, const MapStyle& style)
    : Sprite(markerOptions.name),
      options(std::move(markerOptions)),
      _icon(add<Image>(options.icon.texture)),
      _caption(
          add<TextField>(options.caption, haloedMapText(CAPTION_POINTS, style.captionColor, style.halo))) {
    const Size size = options.icon.texture.box;
    // A pin of 20 by 30 goes to (-10, -30), with its foot on the origin; another picture of that
    // size goes to (-10, -15).
    _icon.setPosition(-rounded({size.width / 2, options.icon.isPin ? size.height : size.height / 2}));
    _caption.alignCenterX(0);
    _caption.y = _icon.bounds().bottom() + 1;
}

Point MapMarker::target() const {
    const Rect icon = iconBounds();
    return options.icon.isPin ? Point{x, icon.y + icon.width / 2} : icon.center();
}

void MapMarker::showCaptionIfRoom(LabelRoom& room) {
    // The caption's box is moved into the parent's space, to be comparable with those of other
    // markers.
    _caption.visible = room.claim(_caption.bounds().moved(position()));
}

}  // namespace quorvel
