#pragma once

#include "engine/display/sprite.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {

/// A round picture with a short text over its middle. It is named after the picture.
class Badge : public Sprite {
public:
    Badge(std::string_view picture, Height height, double points)
        : Sprite(picture), _disc(add<Picture>(picture, height).bounds()), _label(addLabel(points)) {}

    const std::string& text() const { return _label.text(); }
    void setText(std::string_view text) { _label.setText(text); }

private:
    static constexpr double TEXT_SHARE = 0.5;

    TextField& addLabel(double points) {
        const TextStyle style{.size = scaleValue(points), .shrinkToFit = true};
        auto& label = add<TextField>("", style, Size{_disc.width * TEXT_SHARE, _disc.height * TEXT_SHARE});
        label.centerOn(_disc.center());
        return label;
    }

    Rect _disc;
    TextField& _label;
};

}  // namespace quorvel
