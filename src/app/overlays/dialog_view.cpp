/*
 * Lays out a dialog from top to bottom and frames it. Each part is added to _panel and passed to
 * stack(), which centres it below the previous one and moves _bottom down. Only when all parts are
 * in does frameAndCenter() paint a plate to their size, put it behind them and fit the whole to
 * the screen. Sizes are given in design points and scaled on use.
 */
#include "app/overlays/dialog_view.h"

#include "app/overlays/enamel_plate.h"
#include "engine/display/quad.h"
#include "engine/display/text_field.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

// In design points.
constexpr double TEXT_WIDTH = 470;
constexpr double TABLES_WIDTH = 680;
constexpr double PADDING = 34;
constexpr double TABLE_GAP = 44;
constexpr double ROW_HEIGHT = 25;
constexpr Point BUTTON_SIZE{180, 50};
constexpr double BUTTON_GAP = 24;
constexpr double SCREEN_MARGIN = 10;

constexpr double VEIL_ALPHA = 0.6;
constexpr Color DIMMED_TEXT = 0x8496A8;

void fillTable(Sprite& column, const Dialog::Table& table, double width) {
    const Size line{width, scaleValue(ROW_HEIGHT)};
    const auto write = [&](const std::string& text, Color color, Align side, double y) {
        // Label and value are both fields of the full column width, aligned to opposite sides, so
        // they share a line without measuring.
        column
            .add<TextField>(text, TextStyle{.size = scaleValue(16), .color = color, .horizontal = side}, line)
            .y = y;
    };
    write(table.heading, BRASS, Align::start, 0);
    // Rows start one line down, below the heading.
    double y = line.height;
    for (const Dialog::Row& row : table.rows) {
        const Color color = row.isDimmed ? DIMMED_TEXT : WHITE;
        column.add<Quad>(Size{width, 1}, WHITE, 0.12).y = std::round(y);
        write(row.label, color, Align::start, y);
        write(row.value, color, Align::end, y);
        y += line.height;
    }
}

}  // namespace

DialogView::DialogView(const Dialog& dialog, const OnChoice& onChoice)
    : Sprite("dialog"), _width(scaleValue(dialog.tables.empty() ? TEXT_WIDTH : TABLES_WIDTH)) {
    // _panel was added by its member initializer, so the veil has to be sent behind it.
    sendToBack(add<Quad>(screenSize(), BLACK, VEIL_ALPHA));
    // The rule below the title is drawn only if text or tables follow it.
    addTitle(dialog.title, !dialog.text.empty() || !dialog.tables.empty());
    if (!dialog.text.empty()) {
        stack(_panel.add<TextField>(dialog.text, TextStyle{.size = scaleValue(19)}, Size{_width, 0}), 18);
    }
    if (!dialog.tables.empty()) addTables(dialog.tables);
    addChoices(dialog.choices, onChoice);
    // Has to come last: the plate is sized from the final _bottom.
    frameAndCenter();
}

void DialogView::addTitle(const std::string& title, bool isRuledOff) {
    stack(_panel.add<TextField>(title, TextStyle{.size = scaleValue(26), .color = BRASS}, Size{_width, 0}),
          0);
    if (isRuledOff) stack(_panel.add<Quad>(Size{_width, std::ceil(scaleValue(1))}, BRASS, 0.6), 12);
}

void DialogView::addTables(const std::vector<Dialog::Table>& tables) {
    auto& columns = _panel.add<Sprite>();
    // The gap is added once so that the last column ends flush with the contents. At scale 1, two
    // tables give a step of (680 + 44) / 2 = 362 and columns of 318, the second running from 362
    // to 680.
    const double step = (_width + scaleValue(TABLE_GAP)) / static_cast<double>(tables.size());
    double left = 0;
    for (const Dialog::Table& table : tables) {
        auto& column = columns.add<Sprite>();
        fillTable(column, table, step - scaleValue(TABLE_GAP));
        // Places the column at the old left and moves left on for the next one.
        column.x = std::exchange(left, left + step);
    }
    // Stacked after its columns are filled, since centring uses its width.
    stack(columns, 10);
}

void DialogView::addChoices(const std::vector<Dialog::Choice>& choices, const OnChoice& onChoice) {
    auto& row = _panel.add<Sprite>();
    const Point size = scaleValue(BUTTON_SIZE);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto& button =
            row.add<EnamelButton>(choices[i].label, Size{size.x, size.y}, i == 0 ? ENAMEL_GREEN : ENAMEL_BLUE,
                                  [onChoice, i] { onChoice(i); });
        // At scale 1, two buttons stand at 0 and 204, which makes a row 384 wide.
        button.x = std::round(static_cast<double>(i) * (size.x + scaleValue(BUTTON_GAP)));
    }
    stack(row, 24);
}

void DialogView::stack(DisplayObject& block, double gapPoints) {
    block.setPosition(
        {std::round((_width - block.width()) / 2), std::round(_bottom + scaleValue(gapPoints))});
    // Read after placing, so that the next gap counts from the block's actual lower edge.
    _bottom = block.bounds().bottom();
}

void DialogView::frameAndCenter() {
    const double padding = std::round(scaleValue(PADDING));
    auto& plate = _panel.add<Image>(
        paintEnamelPlate({_width + 2 * padding, _bottom + 2 * padding}, {ENAMEL_NAVY, 20, 7}));
    // The contents start at 0, so the plate reaches out by the padding on each side.
    plate.setPosition({-padding, -padding});
    _panel.sendToBack(plate);
    // Measured with the plate included. Tall dialogs shrink and none grow: at scale 1 on a screen
    // 640 high, 620 remain, so a panel of 775 is drawn at 0.8.
    _panel.setScale(std::min(1.0, (screenHeight() - 2 * scaleValue(SCREEN_MARGIN)) / _panel.height()));
    _panel.centerOn(screenCenter());
    // Centring can land between pixels, so the position is rounded.
    _panel.setPosition({std::round(_panel.x), std::round(_panel.y)});
}

}  // namespace quorvel
