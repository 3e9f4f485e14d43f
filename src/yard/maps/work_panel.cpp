/*
 * Fills a panel with sample terms, with a piece of timed work or with a chest run. Each of the
 * three functions begins with showHeading, which clears the panel, so they can follow one another
 * in any order. The heading hands back its row, which showWork extends with the success text and
 * badges before addTerms writes the requirements and the reward below.
 */
#include "yard/maps/work_panel.h"

#include "engine/core/format.h"
#include "engine/display/quad.h"
#include "yard/hud/badge.h"
#include "yard/maps/map_screen.h"

namespace quorvel {
namespace {

constexpr int SAMPLE_REWARD = 100;
// In points.
constexpr double NAME_Y = 15;
constexpr double TIME_Y = 55;
constexpr double REQUIRED_LABEL_Y = 102;
constexpr double REQUIRED_Y = 140;
constexpr double REWARD_LABEL_Y = 190;
constexpr double REWARD_Y = 226;
constexpr double CHEST_Y = 165;
constexpr double LARGE_SIZE = 18;
constexpr double LABEL_SIZE = 16;
constexpr double SMALL_SIZE = 14;
constexpr double TIME_BAR_MARGIN = 5;

/// Things side by side, centred in the panel.
class Row : public Sprite {
public:
    explicit Row(double middle) { y = scaleValue(middle); }

    // Puts a new item to the right of the others, then centres the whole row again, so earlier
    // items shift left on screen. With items 40 and 20 wide and a scaled gap of 5, the second
    // starts at 45 and the row is 65 wide. The gap of the first item is ignored.
    template <class T, class... Args>
    T& append(double gap, Args&&... args) {
        const double left = children().empty() ? 0 : boundsUnder({}).right() + scaleValue(gap);
        T& item = add<T>(std::forward<Args>(args)...);
        item.alignLeft(left);
        item.alignCenterY(0);
        alignCenterX(0);
        return item;
    }
};

struct TimeBar : Sprite {
    explicit TimeBar(double milliseconds) {
        auto& text = add<TextField>(formatCountdown(milliseconds), TextStyle{.size = scaleValue(SMALL_SIZE)});
        // The bar takes its size from the text, so it can only be added second, and must then be
        // sent behind it.
        auto& bar = add<Quad>(text.bounds().grown(scaleValue(TIME_BAR_MARGIN)).size(), BLACK);
        bar.centerOn(text.bounds().center());
        sendToBack(bar);
    }
};

/// Returns the row of the time, which has room for more.
Row& showHeading(Sprite& panel, std::string_view title, double milliseconds) {
    panel.clear();
    addPanelLine(panel, NAME_Y, LARGE_SIZE, title);
    auto& row = panel.add<Row>(TIME_Y);
    row.append<TimeBar>(0, milliseconds);
    return row;
}

// Adds at fixed heights without clearing, so it relies on showHeading having run first.
void addTerms(Sprite& panel, const TimedWork& work) {
    addPanelLine(panel, REQUIRED_LABEL_Y, LABEL_SIZE, "Level required:");
    auto& row = panel.add<Row>(REQUIRED_Y);
    row.append<Badge>(0, "yard-score", Height{44}, SMALL_SIZE).setText(formatReal(work.requiredYardScore));
    row.append<Picture>(25, "star", 25);
    row.append<TextField>(6, std::to_string(work.requiredStars), TextStyle{.size = scaleValue(LARGE_SIZE)});

    addPanelLine(panel, REWARD_LABEL_Y, LABEL_SIZE, "Reward:");
    addPanelPrice(panel, REWARD_Y, work.coins);
}

}  // namespace

void showNoWork(Sprite& panel, std::string_view locomotiveName) {
    showHeading(panel, locomotiveName, 0);
    // Only the coins are given; the required score and stars shown are the defaults of TimedWork.
    addTerms(panel, {.coins = SAMPLE_REWARD});
}

void showWork(Sprite& panel, const TimedWork& work) {
    Row& row = showHeading(panel, work.destination, work.milliseconds);
    row.append<TextField>(12, work.successText(), TextStyle{.size = scaleValue(SMALL_SIZE)});
    // With no badges the row simply ends after the success text.
    for (int badge = 0; badge < work.badges(); ++badge) row.append<Picture>(5, "level-badge", Height{20});
    addTerms(panel, work);
}

void showChestRun(Sprite& panel, const TimedWork& work) {
    showHeading(panel, "Chest", work.milliseconds);
    // A row of one item serves to centre the picture.
    panel.add<Row>(CHEST_Y).append<Picture>(0, "claim-chest-closed", 150);
}

}  // namespace quorvel
