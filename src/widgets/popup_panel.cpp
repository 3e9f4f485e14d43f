/*
 * Lays out a standard popup by carving up one rectangle. The room starts as the panel less its
 * margins; the ribbon and the title lower its top, and the buttons raise its bottom. The body or
 * the price then goes into what is left, which is also what room() reports to callers. Each step
 * reads the room as the step before left it, so their order matters.
 */
#include "widgets/popup_panel.h"

#include "engine/core/format.h"
#include "widgets/counters.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr double SIDE_MARGIN = 25;
constexpr double TOP_MARGIN = 20;
constexpr double BOTTOM_MARGIN = 30;
constexpr double TITLE_POINTS = 22;
constexpr double BUTTON_SPACING = 160;

constexpr double RIBBON_WIDTH = 250;
constexpr Size RIBBON_TEXT_BOX{216, 40};
/// How far the ribbon's plate hangs into the panel beyond the top margin.
constexpr double RIBBON_OVERLAP = 10;

constexpr double PRICE_COIN_WIDTH = 80;
constexpr double PRICE_COIN_DISC = 29;
constexpr double PRICE_GAP = 9;

// Moves the top edge alone; setting y by itself would shift the bottom edge too.
void lowerTopTo(Rect& rect, double top) {
    rect = Rect::fromEdges(rect.x, top, rect.right(), rect.bottom());
}

}  // namespace

PopupPanel::PopupPanel(const Popup& popup) : Sprite("popup") {
    auto& panel = add<Picture>("popup-bg", popup.width);
    panel.centerOn(screenCenter());
    _frame = panel.bounds();
    _room = Rect::fromEdges(_frame.x + scaleValue(SIDE_MARGIN), _frame.y + scaleValue(TOP_MARGIN),
                            _frame.right() - scaleValue(SIDE_MARGIN),
                            _frame.bottom() - scaleValue(BOTTOM_MARGIN));

    if (!popup.ribbon.empty()) addRibbon(popup.ribbon);
    if (!popup.title.empty()) addTitle(popup.title);
    addButtons(popup.buttons);
    // Comes after the title and the buttons because the room has its final size only now. A long
    // body shrinks to fit it.
    if (!popup.body.empty()) {
        const TextStyle style{.size = evenSize(popup.bodyPoints), .shrinkToFit = true};
        add<TextField>(popup.body, style, _room.size()).setPosition(_room.topLeft());
    }
    if (popup.price) add<PriceTag>(*popup.price, TITLE_POINTS).setPosition(_room.center());
}

void PopupPanel::addRibbon(std::string_view text) {
    // The ribbon is centred on the panel's top edge, so half of it stands above the panel.
    const Point middle{_frame.center().x, _frame.y};
    add<Picture>("title-bar", RIBBON_WIDTH).centerOn(middle);
    const TextStyle style{.size = evenSize(18), .shrinkToFit = true};
    add<TextField>(text, style, scaledSize(RIBBON_TEXT_BOX.width, RIBBON_TEXT_BOX.height)).centerOn(middle);
    // With the top margin of 20 points, the room now begins 30 points below the panel's edge.
    lowerTopTo(_room, _room.y + scaleValue(RIBBON_OVERLAP));
}

void PopupPanel::addTitle(std::string_view text) {
    auto& title = add<TextField>(text, plainText(TITLE_POINTS), Size{_room.width, 0});
    title.setPosition(_room.topLeft());
    lowerTopTo(_room, title.bounds().bottom());
}

void PopupPanel::addButtons(const std::vector<PopupButton>& buttons) {
    // Kept before the loop, which changes the room's height while the buttons still have to share
    // one bottom line.
    const double bottom = _room.bottom();
    // Centres the row: two buttons stand at -80 and 80 points from the middle, a single one at 0.
    double offset = -BUTTON_SPACING * (static_cast<double>(buttons.size()) - 1) / 2;
    for (const PopupButton& wanted : buttons) {
        auto& added = add<Button>(wanted.caption, wanted.look);
        added.alignCenterX(_frame.center().x + scaleValue(offset));
        added.alignBottom(bottom);
        if (wanted.clicks) {
            added.onClick(wanted.action);
        } else {
            added.onTap(wanted.action);
        }
        _buttons.push_back(&added);
        // The room now ends at the button's top. With several buttons the last one added decides.
        _room.height = added.y - _room.y;
        offset += BUTTON_SPACING;
    }
}

PriceTag::PriceTag(int coins, double points) {
    touchable = false;
    auto& amount = add<TextField>(formatGrouped(coins), outlinedText(points));
    // Shifting the amount left by half of gap and disc centres the pair. At scale 1 an amount 60
    // wide spans -49 to 11 and the disc 20 to 49. The disc's width counts here, not the picture's
    // 80 points.
    amount.centerOn({-scaleValue(PRICE_GAP + PRICE_COIN_DISC) / 2, 0});
    add<Picture>(STILL_COIN, PRICE_COIN_WIDTH)
        .centerOn({amount.bounds().right() + scaleValue(PRICE_GAP + PRICE_COIN_DISC / 2), 0});
}

}  // namespace quorvel
