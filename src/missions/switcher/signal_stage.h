#pragma once

#include "missions/pattern/mission_stage.h"

namespace quorvel {

/// The train stops before a semaphore and waits for green. Meanwhile taps pay.
class SignalStage : public MissionStage {
protected:
    struct Story {
        std::string_view title;
        AppState next;
        bool explainsTheWait = false;
    };

    explicit SignalStage(const Story& story) : _story(story) {}

private:
    void init() override;
    void waitForGreen();
    void explainTheWait();
    void showLight(std::string_view picture);
    void changeLightToYellow();
    void changeLightToGreen();

    Story _story;
    Point _semaphore;
    Ref<Picture> _light;
};

}  // namespace quorvel
