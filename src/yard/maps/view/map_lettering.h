#pragma once

#include <vector>

#include "engine/display/text_field.h"
#include "model/model_locator.h"

namespace quorvel {

/// Small letters are only crisp at a whole number of pixels.
inline TextStyle mapText(double points, Color color) {
    return {.font = "Arial", .size = std::round(scaleValue(points)), .color = color};
}

inline TextStyle haloedMapText(double points, Color color, Color halo) {
    TextStyle style = mapText(points, color);
    style.outline = true;
    style.outlineColor = halo;
    return style;
}

/// Hands out the room on a map, first come first served, so that no name lies on anything else.
class LabelRoom {
public:
    explicit LabelRoom(const Rect& view) : _view(view) {}

    void reserve(const Rect& box) { _taken.push_back(box); }

    /// Reserves the box if it is free and all in view.
    bool claim(const Rect& box) {
        if (!_view.contains(box.topLeft()) || !_view.contains({box.right(), box.bottom()})) return false;
        if (std::ranges::any_of(_taken, [&](const Rect& taken) { return taken.intersects(box); }))
            return false;
        reserve(box);
        return true;
    }

private:
    Rect _view;
    std::vector<Rect> _taken;
};

}  // namespace quorvel
