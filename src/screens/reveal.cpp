/*
 * Introduces one locomotive with a title, a picture and a story that travels across the screen.
 * The constructor first sets up two ways on to the level in cache_level, a tap layer over the
 * whole screen and a Next button, and only then calls reveal for the id in cache_reveal. An id
 * without a row in the table adds nothing, but both ways on still work.
 */
#include "screens/reveal.h"

#include "engine/display/quad.h"
#include "engine/runtime.h"
#include "screens/screen_parts.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr Color AMBER = 0xD88A19;
constexpr double TEXT_POINTS = 38;
constexpr double TITLE_HEIGHT = 100;
constexpr double SECONDS_PER_SCREEN_WIDTH = 6;
/// Long enough that a stray tap from the screen before does not skip this one.
constexpr double SECONDS_BEFORE_LEAVING = 2;
constexpr double FADE_IN_SECONDS = 1;

struct Introduction {
    std::string_view model;
    std::string_view title;
    std::string_view picture;
    double pictureWidth;
    double storyBottomMargin;
    std::string_view story;
};

// Rows are found by model id, so another introduction needs only another row. The picture width
// and the margin are in points.
constexpr std::array INTRODUCTIONS{Introduction{
    .model = LOCO_ALCO_C415,
    .title = "You've discovered ALCO C415",
    .picture = "alco-c415",
    .pictureWidth = 230,
    .storyBottomMargin = 100,
    .story =
        "The C415 was the smallest member of the Century series, the last family of diesels that the "
        "American Locomotive Company built at its works in Schenectady, New York. It was a compact four-axle "
        "machine with a tall cab set near the middle, and its eight-cylinder engine gave 1,500 horsepower, "
        "enough to sort cars in a yard all morning and then take them down the line. Production began in "
        "1966 and was already over by the end of 1968. Most railroads preferred the rival SW1500 from EMD, "
        "so only 26 were ever made, and twenty of those went to just two buyers, the Rock Island and the "
        "Southern Pacific. ALCO itself gave up building locomotives in 1969, leaving the little Centuries to "
        "work out their days at steel mills and on short lines. Only a few survive today, among them one in "
        "a Pennsylvania museum and one far away in Western Australia.",
}};

}  // namespace

Reveal::Reveal() {
    // Invisible at alpha 0, it is there to take taps anywhere on the screen.
    auto& tapLayer = add<Quad>(screenSize(), BLACK, 0);
    // The target level is read when the delay ends, while the Next button keeps the one read
    // during construction.
    frameClock().delayCall(tapLayer, SECONDS_BEFORE_LEAVING,
                           [&tapLayer] { tapLayer.onTap(goTo(model().cache_level)); });

    auto& next = addCenteredButton(*this, "Next", scaleValue(TITLE_HEIGHT), Button::SMALL);
    next.name = "nextButton";
    // It starts clear and is fully visible three seconds in, after a delay of two and a fade of
    // one.
    next.alpha = 0;
    next.onTap(goTo(model().cache_level));
    frameClock().tween(next, FADE_IN_SECONDS).delay(SECONDS_BEFORE_LEAVING).fadeTo(1);

    reveal(model().cache_reveal);
}

void Reveal::reveal(std::string_view modelId) {
    const auto* row = findRow(INTRODUCTIONS, &Introduction::model, modelId);
    if (!row) return;
    playSound("success_sound_exploding_glass_01");

    const double fontSize = scaleValue(TEXT_POINTS);
    add<TextField>(row->title, TextStyle{.size = fontSize, .color = AMBER},
                   Size{screenWidth(), scaleValue(TITLE_HEIGHT)});

    auto& train = add<Picture>(row->picture, row->pictureWidth);
    train.centerOn(screenCenter());
    train.touchable = false;
    // The picture is added after the tap layer and the button, so without this it would be drawn
    // over them.
    sendToBack(train);

    auto& story = add<TextField>(row->story, TextStyle{.size = fontSize});
    story.alignBottom(screenHeight() - scaleValue(row->storyBottomMargin));
    passAcrossScreen(story, SECONDS_PER_SCREEN_WIDTH);
}

}  // namespace quorvel
