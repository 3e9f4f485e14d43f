/*
 * Lays out the frame that both yard maps share: the map below a title strip, and a panel of rows
 * to its right. The constructor first derives the map's rectangle from the screen, then places the
 * bars, title and panel by it and hides the menu's buttons, which garbage() shows again. A touched
 * marker passes through the view's callback to the subclass, which fills the panel with the free
 * functions below.
 */
#include "yard/maps/map_screen.h"

#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr Color PANEL_COLOR = 0x5B3806;
// In points.
constexpr double TOP_BAR_HEIGHT = 5;
constexpr double DIVIDER_WIDTH = 2;
constexpr double TITLE_SIZE = 24;
constexpr Height CLOSE_PICTURE{40};
constexpr double CLOSE_MARGIN = 20;
constexpr Size LINE_BOX{280, 30};
constexpr double PRICE_SIZE = 18;
/// The rows start lower where the screen has the height for it.
constexpr double ROWS_HEIGHT = 345;
constexpr double LOWEST_ROWS_TOP = 200;

}  // namespace

MapScreen::MapScreen(RailYard& yard, std::string_view title, const MapStyle& style, MapCamera::Pose pose)
    : _yard(yard) {
    // The corner shared by strip, map and panel, on whole pixels. With one pixel to a point, an
    // 800 by 600 screen gives (500, 100), and so a map of 500 by 500.
    const Point corner = rounded({screenWidth() - scaleValue(PANEL_WIDTH), scaleValue(TITLE_HEIGHT)});
    const Rect area = Rect::fromEdges(0, corner.y, corner.x, screenHeight());
    _view = &add<MapView>(MapView::Options{
        .area = area,
        .style = style,
        .pose = pose,
        .folder = yard.maps.folder,
        .onMarkerTouched =
            [this](const MapMarker& marker) {
                playClick();
                onMarkerTouched(marker);
            },
        .onFailed = [this] { _yard.maps.showUnavailable("The map could not be loaded."); },
    });
    addFrame(title, area);

    _panel = &add<Sprite>("map-panel");
    _panel->x = area.right() + scaleValue(PANEL_WIDTH / 2);
    // Keeps 345 points free below the first row. A screen 600 points high gives min(200, 255) =
    // 200, one of 500 gives min(200, 155) = 155.
    _panel->y = std::min(scaleValue(LOWEST_ROWS_TOP), screenHeight() - scaleValue(ROWS_HEIGHT));
    _yard.menu.showButtons(false);
}

void MapScreen::garbage() {
    _yard.menu.showButtons(true);
    counters().resetPlaces();
    // A subclass may have hidden this counter for its own time on the screen, as StateMap does.
    STARS_COUNTER().visible = true;
}

void MapScreen::addFrame(std::string_view title, const Rect& mapArea) {
    const auto addBar = [this](const Rect& place, Color color) -> Quad& {
        auto& bar = add<Quad>(place.size(), color);
        bar.setPosition(place.topLeft());
        return bar;
    };
    const double stripBottom = mapArea.y - scaleValue(TOP_BAR_HEIGHT);
    addBar(Rect::fromEdges(mapArea.right(), 0, screenWidth(), screenHeight()), PANEL_COLOR);
    // Untouchable, so that a tap on the strip falls through to the dim layer. The close picture is
    // untouchable for the same reason: it has no handler of its own.
    addBar(Rect::fromEdges(0, stripBottom, mapArea.right(), mapArea.y), PANEL_COLOR).touchable = false;
    addBar({mapArea.right(), 0, scaleValue(DIVIDER_WIDTH), screenHeight()}, WHITE);

    add<TextField>(title, outlinedText(TITLE_SIZE), Size{mapArea.width, stripBottom});
    auto& close = add<Picture>("close-button", CLOSE_PICTURE);
    close.touchable = false;
    close.alignRight(mapArea.right() - scaleValue(CLOSE_MARGIN));
    close.alignCenterY(stripBottom / 2);
}

TextField& addPanelLine(Sprite& panel, double y, double points, std::string_view text) {
    // A long name gets smaller letters instead of running out of its box, which leaves 10 points
    // free on either side of the panel.
    const TextStyle style{.size = scaleValue(points), .shrinkToFit = true};
    auto& line = panel.add<TextField>(text, style, scaledSize(LINE_BOX.width, LINE_BOX.height));
    line.centerOn({0, scaleValue(y)});
    return line;
}

Button& addPanelButton(Sprite& panel, double y, std::string_view caption, const Button::Look& look) {
    auto& button = panel.add<Button>(caption, look);
    button.centerOn({0, scaleValue(y)});
    return button;
}

Sprite& addPanelPrice(Sprite& panel, double y, int coins) {
    auto& price = panel.add<PriceTag>(coins, PRICE_SIZE);
    price.y = scaleValue(y);
    return price;
}

}  // namespace quorvel
