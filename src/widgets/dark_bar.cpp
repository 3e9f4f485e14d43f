/*
 * Puts a see-through bar in the text's own parent, where it is measured in the same coordinates,
 * and refits it on request.
 */
#include "widgets/dark_bar.h"

#include "engine/display/sprite.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

constexpr double MARGIN = 5;
constexpr double OPACITY = 0.7;

}  // namespace

Quad& addDarkBar(TextField& text) {
    Sprite& parent = *text.parent();
    auto& bar = parent.add<Quad>(Size{1, 1}, BLACK, OPACITY);
    bar.touchable = false;
    // Taking the text's index moves the text up one, so it is drawn over the bar.
    parent.addChildAt(bar, parent.indexOf(text));
    fitDarkBar(bar, text);
    return bar;
}

void fitDarkBar(Quad& bar, const TextField& text) {
    const Rect place = text.transform().apply(text.textBounds()).grown(scaleValue(MARGIN));
    bar.setPosition(place.topLeft());
    bar.setSize(place.size());
    bar.visible = !text.text().empty();
}

}  // namespace quorvel
