/*
 * Checks that the recorder, which has no device, ends a sound after its real length, counted in
 * updates.
 */
#include "engine/audio/sound_recorder.h"

#include <gmock/gmock.h>

#include "engine/animation/animatable.h"
#include "engine/assets/resource_directory.h"

namespace quorvel {
namespace {

TEST(SoundRecorder, ASoundPlaysForAsLongAsItWouldOnADevice) {
    SoundRecorder recorder;
    const auto wait = [&](int seconds) {
        for (int tick = 0; tick < seconds * TICKS_PER_SECOND; ++tick) recorder.update();
    };
    const auto twentySeconds = resourceDirectory() / "audio/EMD GP38 2 (Start-Up).ogg";
    // Starting at 15 s leaves about 5 s of each of the two runs, 10 s in all: still playing after
    // 9 s, over after 11 s.
    const auto channel = recorder.play(twentySeconds, {.loops = 2, .startMs = 15000});
    recorder.stop(recorder.play(twentySeconds, {}));
    recorder.setVolume(channel, 0.25);

    wait(9);
    EXPECT_THAT(recorder.playing(),
                testing::ElementsAre(testing::Field(&SoundRecorder::Sound::volume, 0.25)));
    wait(2);
    EXPECT_FALSE(recorder.isPlaying("EMD GP38 2 (Start-Up)"));
    // The sound that was stopped at once counts as played too.
    EXPECT_EQ(recorder.timesPlayed("EMD GP38 2 (Start-Up)"), 2);
}

}  // namespace
}  // namespace quorvel
