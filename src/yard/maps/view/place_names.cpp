/*
 * Keeps a label for each place that the zoom and the view call for, and shows those that find
 * room. Each arrangement first drops labels no longer wanted, then places the rest in the
 * geography's order, so earlier places win the room. Labels are keyed by the address of their
 * place, which holds because the painter is kept alive and its geography never changes.
 */
#include "yard/maps/view/place_names.h"

#include "engine/display/image.h"
#include "engine/runtime.h"
#include "yard/maps/view/map_symbols.h"

namespace quorvel {
namespace {

/// In points.
struct Look {
    double fontSize = 0;
    double dotWidth = 0;
};
constexpr std::array<Look, Place::KINDS> LOOKS{{{11, 0}, {14, 9}, {12, 7}, {11, 6}}};
constexpr double LAST_ZOOM_OF_STATES = 7;
constexpr double CLEARANCE = 1.5;
constexpr double FADE_SECONDS = 0.2;

bool isDue(const Place& place, double zoom) {
    return zoom >= place.minZoom && (place.kind != Place::state || zoom <= LAST_ZOOM_OF_STATES);
}

}  // namespace

PlaceNames::PlaceNames(std::shared_ptr<const MapPainter> painter, const MapStyle& style)
    : _painter(std::move(painter)), _style(style) {
    for (const Place::Kind kind : {Place::metropolis, Place::city, Place::town})
        _dots[kind] = paintTownDot(LOOKS[kind].dotWidth, style.townName, style.halo);
}

void PlaceNames::arrange(const Viewport& viewport, LabelRoom& room) {
    const Rect area = viewport.worldArea();
    const Transform toView = viewport.fromWorld();
    const auto isWanted = [&](const Place& place) {
        return isDue(place, viewport.zoom) && area.contains(place.position);
    };
    // Disposing empties the reference, so this also forgets labels that were disposed of
    // elsewhere.
    std::erase_if(_labels, [&](const auto& entry) {
        if (!isWanted(*entry.first)) entry.second.dispose();
        return !entry.second;
    });

    for (const Place& place : _painter->geography().places) {
        if (!isWanted(place)) continue;
        Ref<Sprite>& label = _labels[&place];
        if (!label) label = addLabel(place);
        label->setPosition(rounded(toView.apply(place.position)));
        const bool wasVisible = label->visible;
        // The bounds follow the position, so the label has to be moved before it claims its room.
        label->visible = room.claim(label->bounds().grown(scaleValue(CLEARANCE)));
        if (!label->visible || wasVisible) continue;
        label->alpha = 0;
        // A label that hides and returns within the fade may still have the old tween, which would
        // run beside the new one.
        frameClock().removeTweens(*label);
        frameClock().tween(*label, FADE_SECONDS).fadeTo(1);
    }
}

Sprite& PlaceNames::addLabel(const Place& place) {
    auto& label = add<Sprite>(place.name);
    // Starts hidden, so that its first showing counts as a change and fades in.
    label.visible = false;
    const Color color = place.kind == Place::state ? _style.stateName : _style.townName;
    auto& text =
        label.add<TextField>(place.name, haloedMapText(LOOKS[place.kind].fontSize, color, _style.halo));
    text.centerOn({});
    if (place.kind != Place::state) {
        auto& dot = label.add<Image>(_dots[place.kind]);
        dot.centerOn({});
        text.alignTop(dot.bounds().bottom());
    }
    return label;
}

}  // namespace quorvel
