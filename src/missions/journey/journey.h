#pragma once

#include "level/level.h"
#include "missions/journey/drifting_scenery.h"
#include "model/model_locator.h"

namespace quorvel {

/// The way from one stage to the next, or home. The train rocks on the spot while the country drifts past and
/// a line fills over the model's `tripTime`; then it draws away and `cache_trip_destination` opens.
class Journey : public ALevel {
protected:
    struct Look {
        double grassAlpha = 0;
        Color barColor = WHITE;
        double barAlpha = 1;
    };

    explicit Journey(const Look& look) : _look(look) {}

    /// Over the train and the trees, and over whatever the journey shows of its own.
    Sprite& coinLayer{iconsContainer.add<Sprite>()};
    DriftingScenery scenery{world, coinLayer, cash};

    void init() override;
    void start() override;
    void onTimerTick() override;
    void initializeLevelComplete() override;

    int secondsLeft() const { return model().tripTime - seconds(); }
    /// None sets out so late that it could hardly be caught.
    bool areCoinsComing() const;
    /// Fills what is left of the line in this time, whatever was planned before.
    void arriveIn(double seconds);

private:
    void addProgressLine();
    void levelComplete() override;

    Look _look;
    Ref<Quad> _currentLine;
    Tween _fill;
};

}  // namespace quorvel
