#include "yard/maps/view/map_view.h"

#include "engine/display/quad.h"
#include "engine/runtime.h"
#include "yard/maps/view/marker_spacing.h"

namespace quorvel {
namespace {

constexpr double ZOOM_PER_NOTCH = 0.5;
// In points.
constexpr double TAP_REACH = 32;
/// Two thirds of a pin's width: nearer than that, the pin behind could hardly be seen or touched.
constexpr double MARKER_SPACING = 16;
constexpr double CREDITS_SIZE = 9;
constexpr double CREDITS_PADDING = 3;
constexpr double CREDITS_PLATE_OPACITY = 0.6;
constexpr std::string_view CREDITS = "US Census Bureau, Natural Earth, NASA. Towns © GeoNames, CC BY 4.0";

/// How far `box` has to move to lie wholly within `area`, which is the larger of the two.
Point shiftInto(const Rect& box, const Rect& area) {
    return {std::max(area.x - box.x, std::min(0.0, area.right() - box.right())),
            std::max(area.y - box.y, std::min(0.0, area.bottom() - box.bottom()))};
}

}  // namespace

MapView::MapView(Options options)
    : Sprite("map-view"),
      _options(std::move(options)),
      _box(Rect::at({}, _options.area.size())),
      _camera(_box.size(), scaleValue(1), _options.pose, _options.style.maxZoom),
      _gestures(_camera, [this](Point point) { tapAt(point); }),
      _land(add<Sprite>()),
      _markerLayer(add<Sprite>()),
      _credits(add<Sprite>()) {
    setPosition(_options.area.topLeft());
    _land.add<Quad>(_box.size(), _options.style.blank);
    addCredits();
    onTouch([this](const Touch& touch) { _gestures.hear(touch, globalToLocal(touch.position)); });
    onEnterFrame([this] { tick(); });
    load();
}

MapMarker& MapView::addMarker(MarkerOptions marker) {
    auto& added = _markerLayer.add<MapMarker>(std::move(marker), _options.style);
    // Nearer markers stand in front of those behind them, pictures lie under every pin and the player's
    // own places stand in front of all the others.
    const auto depth = [](const MapMarker* any) {
        return std::tuple(any->options.icon.isPin, any->options.isForemost, any->options.position.y);
    };
    const auto place = _markers.insert(std::ranges::upper_bound(_markers, depth(&added), {}, depth), &added);
    _markerLayer.addChildAt(added, static_cast<std::size_t>(place - _markers.begin()));
    arrange();
    return added;
}

void MapView::openInfoWindow(const MapMarker& marker) {
    _infoWindow.dispose();
    _infoWindow = add<InfoWindow>(marker);
    arrange();
}

const MapMarker* MapView::findMarker(std::string_view markerName) const {
    const auto found = std::ranges::find(_markers, markerName, &MapMarker::name);
    return found == _markers.end() ? nullptr : *found;
}

void MapView::draw(DrawList& list, const DrawState& state) const {
    DrawState clipped = state;
    clipped.clip = state.transform.apply(_box).intersection(list.visibleArea(state));
    Sprite::draw(list, clipped);
}

bool MapView::onWheel(Point position, double notches) {
    _camera.glideZoomBy(notches * ZOOM_PER_NOTCH, globalToLocal(position));
    return true;
}

void MapView::load() {
    Runtime::getInstance().workers().run(*this, [this, folder = _options.folder, style = _options.style] {
        return [this, painter = MapPainter::load(folder, style)] {
            painter ? showLand(painter) : _options.onFailed();
        };
    });
}

void MapView::showLand(const std::shared_ptr<const MapPainter>& painter) {
    _camera.confineTo(painter->geography().extent);
    _tiles = _land.add<TileLayer>(painter);
    _placeNames = _land.add<PlaceNames>(painter, _options.style);
    arrange();
}

void MapView::addCredits() {
    auto& text = _credits.add<TextField>(CREDITS, mapText(CREDITS_SIZE, _options.style.townName));
    const Rect box = text.bounds().grown(scaleValue(CREDITS_PADDING));
    auto& plate = _credits.add<Quad>(box.size(), _options.style.halo, CREDITS_PLATE_OPACITY);
    plate.setPosition(box.topLeft());
    _credits.sendToBack(plate);
    _credits.alignRight(_box.right());
    _credits.alignBottom(_box.bottom());
}

void MapView::tick() {
    _gestures.tick();
    _camera.tick();
    if (_tiles) _tiles->update(viewport(), _camera.destination());
    if (_arrangedFor != viewport()) arrange();
}

void MapView::arrange() {
    _arrangedFor = viewport();
    LabelRoom room(_box);
    room.reserve(_credits.bounds());
    placeMarkers();
    for (const MapMarker* marker : _markers)
        if (marker->visible) room.reserve(marker->iconBounds());
    if (_infoWindow) _infoWindow->follow(_box);
    if (_infoWindow && _infoWindow->visible) room.reserve(_infoWindow->bounds());
    for (MapMarker* marker : _markers) marker->showCaptionIfRoom(room);
    if (_placeNames) _placeNames->arrange(*_arrangedFor, room);
}

void MapView::placeMarkers() {
    std::vector<Point> places;
    places.reserve(_markers.size());
    for (const MapMarker* marker : _markers)
        places.push_back(_arrangedFor->fromWorld().apply(marker->options.position));
    // Yards of neighbouring states may lie a few miles apart, which is nothing on a map of the country.
    keepApart(places, scaleValue(MARKER_SPACING));
    // A marker is drawn whole or not at all, so none is cut by the edge of the view: one whose place shows
    // is nudged in from the edge, and one whose place is out of sight waits until the player brings it in.
    for (std::size_t index = 0; index < _markers.size(); ++index) {
        MapMarker& marker = *_markers[index];
        const Point place = rounded(places[index]);
        marker.setPosition(place);
        marker.visible = _box.contains(place);
        if (marker.visible) marker.setPosition(place + shiftInto(marker.iconBounds(), _box));
    }
}

void MapView::tapAt(Point point) {
    const auto distance = [point](const MapMarker* marker) {
        const double length = (marker->target() - point).length();
        const bool isInReach = length <= scaleValue(TAP_REACH) || marker->iconBounds().contains(point);
        return marker->visible && isInReach ? length : INFINITY;
    };
    const auto nearest = std::ranges::min_element(_markers, {}, distance);
    if (nearest == _markers.end() || std::isinf(distance(*nearest))) {
        _infoWindow.dispose();
        return arrange();
    }
    openInfoWindow(**nearest);
    _options.onMarkerTouched(**nearest);
}

}  // namespace quorvel
