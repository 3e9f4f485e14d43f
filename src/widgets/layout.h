#pragma once

#include "engine/display/text_field.h"
#include "model/model_locator.h"

// What nearly every piece of layout needs.
namespace quorvel {

inline constexpr Color GOLD = 0xF4BA00;

inline Point screenCenter() {
    return {screenWidth() / 2, screenHeight() / 2};
}

inline Size scaledSize(double width, double height) {
    return {scaleValue(width), scaleValue(height)};
}

/// A font size in points, scaled, rounded and made even.
inline double evenSize(double points) {
    return 2 * std::floor(std::round(scaleValue(points)) / 2);
}

/// White and centred, at an even size.
inline TextStyle plainText(double points) {
    return {.size = evenSize(points)};
}

/// The same with a black outline, for text that stands on the scene.
inline TextStyle outlinedText(double points) {
    return {.size = evenSize(points), .outline = true};
}

}  // namespace quorvel
