/*
 * Builds a text button by laying a caption over a skin picture and gives tappable objects the
 * shared click sound. The skin comes first, because its bounds set the caption's size and centre.
 */
#include "widgets/button.h"

#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr Height LARGE_SKIN{50};
constexpr Height SMALL_SKIN{40};
constexpr double CAPTION_POINTS = 18;
/// In pixels, whatever the screen.
constexpr double SMALL_CAPTION_REDUCTION = 4;
/// The share of the skin that lies inside its frame.
constexpr Size CAPTION_ROOM{0.87, 0.7};

}  // namespace

Button::Button(std::string_view text, const Look& look) {
    const Height skinHeight = look.isSmall ? SMALL_SKIN : LARGE_SKIN;
    const Rect skin = add<Picture>(look.isGreen ? "green-button" : "button", skinHeight).bounds();
    if (look.isNew) add<Picture>("new-corner", skinHeight).touchable = false;

    // Text too long for the room inside the frame shrinks instead of running over it.
    const TextStyle style{.size = evenSize(CAPTION_POINTS) - (look.isSmall ? SMALL_CAPTION_REDUCTION : 0),
                          .shrinkToFit = true};
    _caption = &add<TextField>(text, style,
                               Size{skin.width * CAPTION_ROOM.width, skin.height * CAPTION_ROOM.height});
    _caption->centerOn(skin.center());
}

Button& Button::onClick(std::function<void()> action) {
    // The qualified name is needed, since the member of the same name hides the free function.
    quorvel::onClick(*this, std::move(action));
    return *this;
}

// The sound starts before the action runs.
void onClick(DisplayObject& object, std::function<void()> action) {
    object.onTap([action = std::move(action)] {
        playClick();
        action();
    });
}

}  // namespace quorvel
