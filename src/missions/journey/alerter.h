#pragma once

#include "engine/animation/timer.h"
#include "engine/audio/sound_output.h"
#include "engine/display/sprite.h"

namespace quorvel {

/// The red panel that checks whether the engineer is awake. It rings from the moment it is made, and a tap
/// disposes it.
class Alerter : public Sprite {
public:
    /// `onIgnored` is called when it has rung in vain.
    explicit Alerter(std::function<void()> onIgnored);

    /// It stays on show, but no longer needs an answer.
    void disarm() { _check.cancel(); }
    void silence() { _alerterChannel.stop(); }

private:
    void garbage() override { silence(); }

    SoundChannel _alerterChannel;
    Ref<Timer> _check;
};

}  // namespace quorvel
