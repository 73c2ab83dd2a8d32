/*
 * Plays a test tone through the audio system into a loopback output and measures the mix that
 * comes out. Changes to volume, pitch, distance, music or the game clock are judged by the peak
 * and frequency they leave. A sudden cut is judged by the steepest step between samples. Tests
 * compare readings with one another rather than with fixed levels, so a reading taken before a
 * change serves as the yardstick.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace pantry {
namespace {

/// Half a second at 400 Hz.
Recording tone() {
    Recording recording{.rate = 32000};
    // At 32000 samples a second, 80 samples a cycle make 400 Hz. The 16000 samples hold 200 whole
    // cycles, so the tone loops without a step.
    for (int i = 0; i < 16000; ++i)
        recording.samples.push_back(std::int16_t(16000 * std::sin(2 * pi * float(i % 80) / 80)));
    return recording;
}

class AudioTest : public WorldTest {
protected:
    struct Heard {
        float peak = 0;
        float frequency = 0;
        float steepestStep = 0;
    };

    AudioTest() { source.clip = std::make_shared<SoundClip>("tone", tone); }

    Heard listen(float seconds) {
        runSeconds(seconds);
        const std::vector mix = speakers.takeMix();
        Heard heard;
        // The mix interleaves two channels, so steps of 2 stay on the left one. It starts at 2
        // because each sample is compared with the one before.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.peak = std::max(heard.peak, mix[i]);
            heard.steepestStep = std::max(heard.steepestStep, std::abs(mix[i] - mix[i - 2]));
            // An upward crossing of zero marks one cycle. The mix lasts half its size divided by
            // the rate, so each cycle adds the inverse of that in hertz.
            if (mix[i - 2] < 0 && mix[i] >= 0)
                heard.frequency += 2.0f * Audio::loopbackRate / float(mix.size());
        }
        return heard;
    }
    /// What is heard once a change has had time to take hold.
    Heard settled() { return listen(0.15f), listen(0.2f); }

    Audio speakers{AudioOutput::Loopback};
    AudioSource& source = stage.add("Source").add<AudioSource>();
};

TEST_F(AudioTest, ALoopFollowsVolumePitchAndDistance) {
    source.loop = true;
    source.play();
    const Heard plain = listen(1.2f);
    EXPECT_NEAR(plain.frequency, 400, 10);

    source.pitch = 2;
    source.setVolume(0.5f);
    speakers.masterVolume = 0.5f;
    const Heard changed = settled();
    EXPECT_NEAR(changed.frequency, 800, 10);
    // The source's half and the master's half multiply to a quarter.
    EXPECT_NEAR(changed.peak, plain.peak / 4, 0.01f);

    Object& listener = stage.add("Camera", {{0, 0, 5}});
    listener.add<Camera>();
    source.reach = 10;
    // Loudness falls evenly with distance: 5 away with a reach of 10 leaves half, and 11 is out of
    // reach.
    EXPECT_NEAR(settled().peak, changed.peak / 2, 0.01f);
    listener.setLocalPosition({0, 0, 11});
    EXPECT_LT(settled().peak, 1e-4f);
}

TEST_F(AudioTest, AllButMusicFollowsTheLeadingEffectsSource) {
    source.loop = true;
    source.play();
    const float full = settled().peak;
    speakers.leadingEffects = stage.add("Effects").add<AudioSource>();
    speakers.leadingEffects->setVolume(0.5f);
    EXPECT_NEAR(settled().peak, full / 2, 0.01f);
    source.isMusic = true;
    EXPECT_NEAR(settled().peak, full, 0.01f);
}

TEST_F(AudioTest, OneShotsOverlapWherePlayStartsAgain) {
    source.play();
    source.play();
    // The second play restarted the first, so this is the peak of one tone. Listening 0.4 seconds
    // more outlasts its half second.
    const float single = listen(0.3f).peak;
    listen(0.4f);
    EXPECT_LT(listen(0.1f).peak, 1e-4f);

    source.loop = true;
    source.playOnce(source.clip, 0.25f);
    source.playOnce(source.clip, 0.25f);
    // Two shots at a quarter volume start together and add up to half. Neither repeats, although
    // the source is set to loop.
    EXPECT_NEAR(listen(0.7f).peak, single / 2, 0.01f);
    EXPECT_LT(listen(0.1f).peak, 1e-4f);
}

TEST_F(AudioTest, OnlyMusicLoopsOnWhileTheGameStandsStill) {
    source.loop = true;
    source.play();
    const float playing = settled().peak;
    gameClock().scale = 0;
    EXPECT_LT(settled().peak, 1e-4f);
    source.isMusic = true;
    EXPECT_NEAR(settled().peak, playing, 0.01f);
}

TEST_F(AudioTest, DisablingOrDestroyingASourceFadesItOutWithoutAClick) {
    source.loop = source.playOnEnable = true;
    source.play();
    const Heard playing = settled();

    source.setEnabled(false);
    // Within the recorded tone, neighbouring samples differ by at most about 8% of the peak.
    // Cutting it dead could step by the whole peak.
    EXPECT_LT(listen(0.15f).steepestStep, 1.1f * playing.steepestStep);
    EXPECT_LT(listen(0.1f).peak, 1e-4f);

    source.setEnabled(true);
    EXPECT_NEAR(settled().peak, playing.peak, 0.01f);
    source.object().destroy();
    EXPECT_LT(settled().peak, 1e-4f);
}

} // namespace
} // namespace pantry
