#include "train/train_status.h"

#include "engine/display/quad.h"
#include "widgets/dark_bar.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr Size BAR{70, 2};
constexpr Color PROGRESS_COLOR = 0xCA0000;
constexpr Color READY_COLOR = 0xD0FFD2;
constexpr double STARTUP_POINTS = 10;
constexpr Point STARTUP_LABEL{0, 5};
constexpr double WORKING_POINTS = 14;
constexpr Point WORKING_LABEL{-30, -15};
/// The faintest that the working label gets while it pulses, at which its bar still sets it off about 6:1.
constexpr double WORKING_PULSE_ALPHA = 0.65;

}  // namespace

void TrainStatus::showColdStart(double seconds, std::function<void()> onReady) {
    clear();
    const Size bar = scaledSize(BAR.width, BAR.height);
    add<Quad>(bar);
    auto& progress = add<Quad>(bar, PROGRESS_COLOR);
    progress.scaleX = 0;
    MAIN_JUGGLER()
        .tween(progress, seconds)
        .to(progress.scaleX, 1)
        .onComplete([this, onReady = std::move(onReady)] {
            showReady();
            onReady();
        });
    auto& label = addLabel("COLD STARTUP", evenSize(STARTUP_POINTS), STARTUP_LABEL);
    MAIN_JUGGLER().tween(label, 0.4).fadeTo(0.2).reverse().forever();
}

// On a bar, as the buildings' countdowns are, since the label pulses over roofs, ballast and sand. Only the
// writing pulses.
void TrainStatus::showWorking() {
    clear();
    TextField& label = addLabel("", scaleValue(WORKING_POINTS), WORKING_LABEL);
    _bar = addDarkBar(label);
    MAIN_JUGGLER().tween(label, 1).fadeTo(WORKING_PULSE_ALPHA).forever();
}

void TrainStatus::setRemainingTime(std::string_view time) {
    if (!_label) return;
    _label->format("Currently working\n{}", time);
    if (_bar) fitDarkBar(*_bar, *_label);
}

TextField& TrainStatus::addLabel(std::string_view text, double size, Point place) {
    _label = add<TextField>(text, TextStyle{.size = size, .horizontal = Align::start, .outline = true});
    _label->name = "status";
    _label->setPosition(scaleValue(place));
    return *_label;
}

void TrainStatus::showReady() {
    clear();
    auto& label = addLabel("READY", evenSize(STARTUP_POINTS), STARTUP_LABEL);
    label.setColor(READY_COLOR);
    MAIN_JUGGLER().tween(label, 0.9).moveBy({0, -scaleValue(100)}).fadeTo(0).thenDispose();
}

}  // namespace quorvel
