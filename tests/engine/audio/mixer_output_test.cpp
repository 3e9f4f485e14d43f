/*
 * Plays sounds through the real mixer into a file and judges them by the samples found there. The
 * mixer moves on only when update() is called, so the helpers keep calling it until a condition
 * holds, then read the recording from a remembered position. Sounds are decoded in the meantime,
 * which is why tests wait for sound or silence before they measure. The fader and the sound cache
 * are also tested on their own, without a device.
 */
#include "engine/audio/mixer_output.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "engine/assets/resource_directory.h"
#include "support/temp_folder.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

/// The mixer keeps the two lowest bits for headroom.
constexpr int ROUNDING = 3;
// A fiftieth of a second, 20 ms, counted in samples.
constexpr std::ptrdiff_t FADE = SAMPLE_RATE / 50;

std::filesystem::path sound(const std::string& name) {
    return resourceDirectory() / "audio" / (name + ".ogg");
}

// Samples are widened to int first, since the absolute value of -32768 does not fit in 16 bits.
int peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Starts at the second sample, so that an empty or single-sample span gives 0.
int steepestStep(std::span<const std::int16_t> samples) {
    int steepest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        steepest = std::max(steepest, std::abs(samples[index] - samples[index - 1]));
    }
    return steepest;
}

/// What follows `part` in `whole`, if it is there at that volume.
std::optional<Samples> after(const Samples& whole, std::span<const std::int16_t> part, double volume = 1) {
    // Each sample is compared with the stored one times the volume. An empty result means that the
    // part was not found, which differs from a part found at the very end, after which nothing
    // follows.
    const auto found = std::ranges::search(
        whole, part, [&](int heard, int stored) { return std::abs(heard - stored * volume) <= ROUNDING; });
    return found.empty() ? std::nullopt : std::optional(Samples(found.end(), whole.end()));
}

// Checks the condition before each update and gives up after 60 seconds. The assertion leaves only
// this function, so a caller that must not go on after a timeout has to check for the failure
// itself.
template <class Updated, class Condition>
void updateUntil(Updated& updated, Condition isDone) {
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; !isDone(); updated.update()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(1ms);
    }
}

/// SDL's disk driver stands in for the device, and writes what would be heard into a file.
class Mixer : public testing::Test {
protected:
    void SetUp() override { open("disk"); }

    // The variables must be set before the mixer is built, because SDL reads them when it opens
    // the device. Calling this again replaces the mixer of SetUp().
    void open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, true);
        setenv("SDL_DISKAUDIOFILE", _recording.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        mixer.emplace();
    }

    std::size_t recorded() const { return std::filesystem::file_size(_recording) / sizeof(std::int16_t); }

    // Reads from the given sample to the end of what has been written so far. The position must
    // not lie beyond recorded(), or the unsigned subtraction wraps round.
    Samples heard(std::size_t from = 0) const {
        Samples samples(recorded() - from);
        std::ifstream(_recording, std::ios::binary)
            .seekg(static_cast<std::streamoff>(from * sizeof(std::int16_t)))
            .read(reinterpret_cast<char*>(samples.data()), std::ssize(std::as_bytes(std::span(samples))));
        return samples;
    }

    // Returns at least this many seconds, and only what was recorded after the call began.
    Samples listen(double seconds) {
        const std::size_t from = recorded();
        updateUntil(*mixer, [&] { return recorded() - from >= seconds * SAMPLE_RATE; });
        return heard(from);
    }

    // Only new samples count, so a sound that was heard earlier cannot end the wait.
    void waitUntilHeard() {
        const std::size_t from = recorded();
        updateUntil(*mixer, [&] { return peakOf(heard(from)) > 100; });
    }

    // No sound under way does not yet mean a quiet recording, so another 0.2 s is let through.
    void waitForSilence() {
        updateUntil(*mixer, [&] { return mixer->soundsUnderWay() == 0; });
        listen(0.2);
    }

private:
    // Members are destroyed in reverse order, so the mixer goes before the folder that it records
    // into.
    TempFolder _folder;
    std::filesystem::path _recording = _folder.path() / "heard.raw";

protected:
    std::optional<MixerOutput> mixer;
};

TEST_F(Mixer, EveryRepetitionReturnsExactlyToTheOffset) {
    const Samples stored = decodeSound(sound("sub alert"));
    Samples expected;
    for (int loop = 0; loop < 3; ++loop) {
        // Each of the three runs leaves out the first 70 ms. A repetition that went back to the
        // very start would not match.
        expected.insert(expected.end(), stored.begin() + SAMPLE_RATE * 70 / 1000, stored.end());
    }

    mixer->play(sound("sub alert"), {.volume = 0.5, .loops = 3, .startMs = 70});
    waitForSilence();

    // The first 20 ms are left out of the comparison because the sound is still fading in there.
    // Whatever follows the third run must be zero.
    const auto rest = after(heard(), std::span(expected).subspan(FADE), 0.5);
    ASSERT_TRUE(rest);
    EXPECT_EQ(peakOf(*rest), 0);
}

TEST_F(Mixer, AMutedLoopRunsOnAndAStoppedOneStaysSilent) {
    const auto engine = mixer->play(sound("ALCO C415 (Work)"), {.loops = 1000});
    waitUntilHeard();
    mixer->setVolume(engine, 0);
    // Lets the fade and what was already on its way pass before silence is measured.
    listen(0.3);
    EXPECT_EQ(peakOf(listen(0.3)), 0);
    mixer->setVolume(engine, 1);
    waitUntilHeard();

    mixer->stop(engine);
    // Setting the volume of a stopped sound must not bring it back.
    mixer->setVolume(engine, 1);
    waitForSilence();
    EXPECT_EQ(peakOf(listen(0.3)), 0);

    mixer->play(sound("ambient"), {.loops = 1000});
    // The old channel number must not reach the sound that was started after it.
    mixer->stop(engine);
    waitUntilHeard();
}

TEST_F(Mixer, ASoundStoppedWhileItIsDecodedIsNeverHeard) {
    mixer->play(sound("EMD BL2 (Start-Up)"), {});
    mixer->stopAll();
    waitForSilence();
    // Long enough for a sound that was still being decoded to show up if stopping had not reached
    // it.
    listen(10);
    EXPECT_EQ(peakOf(heard()), 0);
}

TEST_F(Mixer, AShowerOfCoinsNeitherSilencesTheEngineNorClips) {
    for (int coin = 0; coin < 200; ++coin) mixer->play(sound("coin magic 04"), {});
    EXPECT_GE(mixer->soundsUnderWay(), 30);
    mixer->play(sound("ALCO C415 (Work)"), {.loops = 1000});

    // One sound under way means that the coins have run out and only the engine's loop is left.
    updateUntil(*mixer, [&] { return mixer->soundsUnderWay() == 1; });
    waitUntilHeard();
    EXPECT_LT(peakOf(heard()), INT16_MAX);
}

TEST_F(Mixer, EverySoundOfTheGameIsHeard) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(resourceDirectory() / "audio")) {
        SCOPED_TRACE(file.path().stem());
        ASSERT_GT(soundSeconds(file), 0);
        mixer->prepare(file);
        const std::size_t from = recorded();
        mixer->play(file, {});
        // A timeout inside the helper would otherwise let the loop go on to the next file.
        ASSERT_NO_FATAL_FAILURE(updateUntil(*mixer, [&] { return peakOf(heard(from)) > 100; }));
        mixer->stopAll();
        waitForSilence();
        ++count;
    }
    // Guards against passing with a folder that is empty or nearly so.
    EXPECT_GT(count, 70);
}

TEST_F(Mixer, WhatCannotBePlayedEndsInSilence) {
    mixer->play(sound("no such sound"), {.loops = 1000});
    mixer->play(resourceDirectory() / "icon.png", {});
    // The offset of 1000 s lies past the end of the sound, so there is nothing to repeat.
    mixer->play(sound("claim"), {.loops = 1000, .startMs = 1e6});
    waitForSilence();
    EXPECT_EQ(peakOf(heard()), 0);
}

TEST_F(Mixer, WithoutADeviceNothingPilesUp) {
    open("none at all");
    mixer->prepare(sound("claim"));
    const auto channel = mixer->play(sound("claim"), {.loops = 1000});
    mixer->setVolume(channel, 0.5);
    mixer->update();
    // The caller still gets a channel number other than 0, though no sound is kept under way.
    EXPECT_NE(channel, 0);
    EXPECT_EQ(mixer->soundsUnderWay(), 0);
}

TEST(Fader, GlidesToSilenceWithoutAClick) {
    Fader fader;
    fader.aimAt(1);
    fader.jumpToAim();
    Samples samples(2 * FADE, INT16_MAX);
    fader.apply(std::span(samples).first(FADE));
    fader.aimAt(0);
    // Aiming at 0 only sets the goal; the volume comes down while samples are applied.
    EXPECT_FALSE(fader.isSilent());
    fader.apply(std::span(samples).last(FADE));

    EXPECT_TRUE(fader.isSilent());
    // From full scale the limit is about 32767 / 200 = 163 per sample, where a sudden cut would be
    // one step of the whole height.
    EXPECT_LT(steepestStep(samples), samples.front() / 200);
}

TEST(SoundCache, LetsGoOfLongSoundsButNotOfThoseInUse) {
    SoundCache cache;
    const auto load = [&](const std::string& name) {
        // The first get() only starts the load; updating the cache is what brings it to ready.
        auto loaded = cache.get(sound(name));
        updateUntil(cache, [&] { return loaded->isReady; });
        return loaded;
    };
    // Holding on to this result keeps the sound in use, while the sounds loaded below are let go
    // at once.
    const auto inUse = load("EMD BL2 (Start-Up)");
    load("generalclick24");
    for (const char* name : {"ALCO C415", "RSD 15 Alligator", "GE P42 Genesis", "F59PHI"}) {
        load(name + std::string(" (Start-Up)"));
        EXPECT_LE(cache.bytesHeld(), SoundCache::BUDGET_BYTES);
    }

    EXPECT_EQ(cache.get(sound("EMD BL2 (Start-Up)")), inUse);
    EXPECT_TRUE(cache.get(sound("generalclick24"))->isReady);
    EXPECT_TRUE(cache.get(sound("F59PHI (Start-Up)"))->isReady);
    // The oldest long sound that nobody held was dropped to stay within the budget, so asking
    // again starts a new load.
    EXPECT_FALSE(cache.get(sound("ALCO C415 (Start-Up)"))->isReady);
}

}  // namespace
}  // namespace quorvel
