#pragma once

#include "engine/display/quad.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"

namespace quorvel {

/// The label over a locomotive: the progress of a cold start, or the time that a work still takes. It is
/// empty the rest of the time.
class TrainStatus : public Sprite {
public:
    TrainStatus() { touchable = false; }

    /// Fills the bar, says "READY" and calls back. Clearing it before that calls nothing.
    void showColdStart(double seconds, std::function<void()> onReady);
    void showWorking();
    void setRemainingTime(std::string_view time);

private:
    TextField& addLabel(std::string_view text, double size, Point place);
    void showReady();

    Ref<TextField> _label;
    Ref<Quad> _bar;
};

}  // namespace quorvel
