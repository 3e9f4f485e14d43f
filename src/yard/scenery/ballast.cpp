/*
 * Lays beds of gravel from one common left end and at one slope, so that they run parallel and
 * differ only in width, height on the screen and material.
 */
#include "yard/scenery/ballast.h"

#include "engine/display/quad.h"
#include "model/model_locator.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr std::string_view BALLAST = "TexturesCom_Gravel0097_1_seamless_S";
constexpr double LEFT_END = -153;
constexpr double SLOPE = -0.521;
constexpr Color EDGE_COLOR = 0x2E2E2E;

Size bed(double width) {
    return {2 * screenWidth(), scaleValue(width)};
}

void layAlongTracks(DisplayObject& strip, const Rect& leftTrack2, double below) {
    strip.setPosition({scaleValue(LEFT_END), leftTrack2.y + scaleValue(below)});
    strip.rotation = SLOPE;
}

}  // namespace

void addGravelStrip(Sprite& layer, const Rect& leftTrack2) {
    layAlongTracks(layer.add<Ground>(BALLAST, bed(40)), leftTrack2, 239);
}

void addRailroadBand(Sprite& layer, const Rect& leftTrack2) {
    // The dark band has to be added first, to lie underneath. It is 20 wider than the gravel and
    // starts 10 higher, which leaves an edge of roughly 10 on either side.
    layAlongTracks(layer.add<Quad>(bed(220), EDGE_COLOR), leftTrack2, 47);
    layAlongTracks(layer.add<Ground>(BALLAST, bed(200), 0.8), leftTrack2, 57);
}

}  // namespace quorvel
