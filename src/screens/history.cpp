/*
 * Shows a fixed essay in a scrolling box on a reading panel, with a button back to the main menu.
 * The panel is made first and everything else is measured from it: the text box fits inside its
 * margins, and the button goes below its lower edge. All of it is built once in the constructor,
 * and no state is kept afterwards.
 */
#include "screens/history.h"

#include "engine/controls/scroll_text.h"
#include "model/model_locator.h"
#include "screens/screen_parts.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double SIDE_MARGIN = 50;
// Larger than the bottom margin, which leaves room for the panel's heading above the text.
constexpr double TOP_MARGIN = 70;
constexpr double BOTTOM_MARGIN = 50;
constexpr double GAP_ABOVE_BACK = 25;
// The button keeps at least this distance from the screen's lower edge, even at the cost of the
// gap above it.
constexpr double LEAST_GAP_BELOW_BACK = 4;

// The pieces join with nothing between them, so each must end in its own space or line break. The
// view refers to a literal, which lives as long as the program.
constexpr std::string_view ESSAY =
    "America's railroads began as a race between seaports for the trade of the interior. New Jersey gave "
    "John Stevens a charter as early as 1815, but it was the Baltimore and Ohio, chartered in 1827, that "
    "first set out to carry goods and people for all comers. Horses drew its earliest cars. In 1829 the "
    "British-built Stourbridge Lion made a trial run in Pennsylvania and proved too heavy for the track. A "
    "year later Peter Cooper's little Tom Thumb showed what steam could do, and on Christmas Day 1830 the "
    "Best Friend of Charleston began the nation's first regular steam passenger service in South Carolina.\n"
    "From then on the rails spread faster than anyone had ever planned. There were some 9,000 miles of line "
    "in 1850 and 30,000 by the eve of the Civil War. On May 10, 1869, the Union Pacific and the Central "
    "Pacific met at Promontory Summit in Utah, and a crossing that had taken months now took about a week. "
    "Towns rose or withered with the choice of a route. In 1883 the railroads even reset the nation's clocks "
    "by dividing it into standard time zones. The network reached its peak in 1916, at some 254,000 miles of "
    "line, and almost anyone who made a long journey over land, like nearly everything they bought or sold, "
    "went at least part of the way by train.\n\n"
    "The Second World War brought record traffic, but peace brought the family car, the airliner and, from "
    "1956, the interstate highways. Thrifty diesels had replaced almost all steam engines by 1960, yet "
    "passengers and freight kept slipping away while rates stayed tightly regulated. In 1970 the giant Penn "
    "Central, only two years old, failed in what was then the largest bankruptcy in American history. "
    "Washington stepped in: Amtrak took over most intercity passenger trains in 1971, and Conrail was pieced "
    "together in 1976 from the broken lines of the Northeast. The Staggers Rail Act of 1980 let railroads "
    "set their own prices and shed losing branches, and freight slowly began to pay again. Today about "
    "140,000 miles remain, worked by a few great systems and hundreds of short lines. They carry grain, "
    "coal, chemicals and containers from one coast to the other. The past has not been left to rust, either. "
    "Museums in Baltimore, Sacramento and Strasburg look after fine engines, volunteers run excursions on "
    "preserved branches, and abandoned roadbeds live on as trails. When Union Pacific brought Big Boy No. "
    "4014 back to steam in 2019, crowds lined the tracks for hundreds of miles, much as their forebears once "
    "turned out to watch the first train steam into town.";

}  // namespace

History::History() {
    add<SplashBackground>();
    const Rect panel = addReadingPanel(*this, "A Brief History Of The American Railroads...", scaleValue(20));

    const TextStyle style{.font = "Arial", .size = scaleValue(17), .horizontal = Align::start};
    // At a scale of 1, a panel of 900 by 600 leaves a box of 800 by 480. It starts 70 below the
    // panel's top and so ends 50 above its bottom. Text that needs more height is reached by
    // scrolling.
    const Size box{panel.width - 2 * scaleValue(SIDE_MARGIN),
                   panel.height - scaleValue(TOP_MARGIN + BOTTOM_MARGIN)};
    add<ScrollText>(ESSAY, style, box).setPosition(panel.topLeft() + scaleValue({SIDE_MARGIN, TOP_MARGIN}));

    auto& back = addCenteredButton(*this, "Back", panel.bottom() + scaleValue(GAP_ABOVE_BACK));
    // On a screen 768 high at a scale of 1, with the panel ending at 710 and a button 40 high, the
    // button would end at 775. The limit is 764, so it moves up by 11 and the gap above it shrinks
    // from 25 to 14. Where there is room enough, the minimum leaves the button where it was.
    back.alignBottom(std::min(back.bounds().bottom(), screenHeight() - scaleValue(LEAST_GAP_BELOW_BACK)));
    back.onClick(goTo(APP_STATE_MAIN_MENU));
}

}  // namespace quorvel
