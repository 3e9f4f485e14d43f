/*
 * Builds a card with a pointer for one marker and keeps it beside that marker's icon. The size is
 * settled in the constructor, while follow() only places things, so it has to run again after the
 * marker or the view has moved. The window refers to the marker, which must outlive it.
 */
#include "yard/maps/view/info_window.h"

#include "yard/maps/view/map_symbols.h"

namespace quorvel {
namespace {

constexpr Color TITLE_COLOR = 0x1B1E21;
constexpr Color SNIPPET_COLOR = 0x666B70;
// In points.
constexpr double TITLE_SIZE = 14;
constexpr double SNIPPET_SIZE = 12;
constexpr double SIDE_PADDING = 4;
constexpr double POINTER_OVERLAP = 5;

}  // namespace

InfoWindow::InfoWindow(const MapMarker& marker)
    : Sprite("info-window"), _marker(marker), _card(add<Sprite>()), _pointer(add<Image>(paintCardPointer())) {
    auto& title = _card.add<TextField>(marker.options.title, mapText(TITLE_SIZE, TITLE_COLOR));
    title.alignCenterX(0);
    if (!marker.options.snippet.empty()) {
        auto& snippet = _card.add<TextField>(marker.options.snippet, mapText(SNIPPET_SIZE, SNIPPET_COLOR));
        snippet.alignCenterX(0);
        snippet.y = title.height();
    }
    // Measured while the card holds nothing but its text. The paper made to this size is added
    // last and so has to be sent behind the letters.
    const Rect text = _card.bounds();
    auto& paper = _card.add<Image>(paintCard({text.width + 2 * scaleValue(SIDE_PADDING), text.height}));
    paper.centerOn(rounded(text.center()));
    _card.sendToBack(paper);
}

void InfoWindow::follow(const Rect& view) {
    const Rect icon = _marker.iconBounds();
    visible = _marker.visible && icon.intersects(view);
    const double overlap = std::round(scaleValue(POINTER_OVERLAP));
    // With the icon's top at 100, a pointer of 15, an overlap of 5 and a card of 40, the card's
    // top lands at 50, which fits a view that starts at 0.
    const bool isAbove = icon.y - _pointer.height() + overlap - _card.height() >= view.y;

    _pointer.scaleY = isAbove ? 1 : -1;
    _pointer.alignCenterX(_marker.x);
    if (isAbove) {
        _pointer.alignBottom(icon.y);
        _card.alignBottom(_pointer.bounds().y + overlap);
    } else {
        _pointer.alignTop(icon.bottom());
        _card.alignTop(_pointer.bounds().bottom() - overlap);
    }
    const double half = _card.width() / 2;
    // How far the card's middle may stray from the marker with the pointer still on the card. This
    // outranks staying in view: a card of 200 and a pointer of 20 leave 80, so for a marker at 10
    // the middle is 90, not 100.
    const double leeway = half - _pointer.width();
    const double inView = std::max(view.x + half, std::min(_marker.x, view.right() - half));
    _card.alignCenterX(std::max(_marker.x - leeway, std::min(inView, _marker.x + leeway)));
}

}  // namespace quorvel
