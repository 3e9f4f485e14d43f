#pragma once

#include "widgets/button.h"
#include "yard/maps/view/map_view.h"

namespace quorvel {

class RailYard;

/// What the two maps share: the map itself, the panel at its right and the title in the strip above it. It
/// lies in the popup layer over the dim layer, so a tap on the strip closes it like any popup.
class MapScreen : public Sprite {
public:
    static constexpr double PANEL_WIDTH = 300;
    static constexpr double TITLE_HEIGHT = 100;

    MapView& view() const { return *_view; }

protected:
    MapScreen(RailYard& yard, std::string_view title, const MapStyle& style, MapCamera::Pose pose);

    virtual void onMarkerTouched(const MapMarker& marker) = 0;
    void garbage() override;

    /// Holds the panel's rows. Its origin is the middle of the first row's top edge.
    Sprite& panel() const { return *_panel; }

    RailYard& _yard;

private:
    void addFrame(std::string_view title, const Rect& mapArea);

    MapView* _view = nullptr;
    Sprite* _panel = nullptr;
};

// The pieces that both panels are made of. Each is centred in its panel, with its middle `y` points down.

TextField& addPanelLine(Sprite& panel, double y, double points, std::string_view text = {});
Button& addPanelButton(Sprite& panel, double y, std::string_view caption, const Button::Look& look);
/// An amount of coins.
Sprite& addPanelPrice(Sprite& panel, double y, int coins);

}  // namespace quorvel
