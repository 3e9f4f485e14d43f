/*
 * Wraps textures in display objects that are sized on construction. Design points go through
 * scaleValue() to become pixels, and scaling by one side keeps the picture's proportions.
 */
#include "widgets/picture.h"

#include "model/model_locator.h"
#include "widgets/asset_model.h"

namespace quorvel {

Picture::Picture(std::string_view textureName, double widthInPoints) : Image(quorvel::texture(textureName)) {
    name = textureName;
    scaleProportionalByWidth(scaleValue(widthInPoints));
}

Picture::Picture(std::string_view textureName, Height height) : Image(quorvel::texture(textureName)) {
    name = textureName;
    scaleProportionalByHeight(scaleValue(height.points));
}

Clip::Clip(std::string_view prefix, double framesPerSecond, double widthInPoints)
    : MovieClip(AssetModel::getInstance().aManager.getTextures(prefix), framesPerSecond) {
    name = prefix;
    scaleProportionalByWidth(scaleValue(widthInPoints));
}

// The area is passed on unscaled because it is in pixels already; the tile itself is drawn at the
// screen's scale.
Ground::Ground(std::string_view textureName, Size area, double opacity)
    : TiledImage(texture(textureName), area, scaleValue(1)) {
    name = textureName;
    alpha = opacity;
    touchable = false;
}

SplashBackground::SplashBackground() : Image(AssetModel::getInstance().splashTexture) {
    name = "splash";
    touchable = false;
    // Scaling comes before the alignment, since the picture's height, and with it the bottom edge,
    // depends on it.
    scaleProportionalByWidth(screenWidth());
    alignBottom(screenHeight());
}

}  // namespace quorvel
