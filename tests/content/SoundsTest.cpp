/*
 * Synthesises the game's sounds and measures the samples of their left channel. Short effects are
 * compared for level, quiet edges and being unlike one another; loops are examined where their end
 * meets their start; music is also checked for length and for stretches that drop away. The
 * measuring helpers work on plain floats, so nothing is played.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Wave.h"

#include <gtest/gtest.h>

#include <set>

namespace pantry {
namespace {

using namespace sounds;

// Channels are interleaved, so stepping by their number picks the first sample of each frame.
// Dividing by 32768 brings 16-bit values into the range from -1 to just under 1.
std::vector<float> leftChannel(const Recording& recording) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < recording.samples.size(); i += recording.channels)
        samples.push_back(float(recording.samples[i]) / 32768);
    return samples;
}

float peakOf(std::span<const float> samples) {
    // The projection makes max compare magnitudes, but it still returns the sample with its sign,
    // hence the outer abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// A click is a sharper bend at the seam than anywhere near it.
void expectSeamless(const std::vector<float>& loop) {
    // The bend is the second difference of three neighbours, zero on a straight line. Indices wrap
    // round, so -1 is the last sample.
    const auto bendAt = [&](int i) {
        const auto at = [&](int index) { return loop[(index + loop.size()) % loop.size()]; };
        return std::abs(at(i - 1) - 2 * at(i) + at(i + 1));
    };
    // This floor keeps rounding noise in a nearly silent loop from counting as a click.
    float nearby = 0.001f;
    // Starting at 3 leaves out the bends that straddle the seam, at -1 and 0, which would
    // otherwise raise the limit they are held to.
    for (int i = 3; i < 100; ++i)
        nearby = std::max({nearby, bendAt(i), bendAt(-i)});
    EXPECT_LT(std::max(bendAt(-1), bendAt(0)), 1.5f * nearby);
}

TEST(Sounds, EffectsAreDistinctSoftEdgedAndOfALevel) {
    std::vector clips{button(),       select(),   back(),      click(),       levelUp(),   productScan(),
                      productSale(),  boxOpen(),  boxDrop(),   cardButton(),  cash(),      coin(),
                      productPlace(), signFlip(), doorChime(), counterBell(), tyreKnock(), frameKnock()};
    for (const Voice voice : {Voice::Male, Voice::Female})
        for (const auto& more : {happy(voice), angry(voice), {extraHappy(voice), waiting(voice)}})
            clips.insert(clips.end(), more.begin(), more.end());

    std::set<std::vector<float>> heard;
    for (const SoundPtr& clip : clips) {
        SCOPED_TRACE(clip->name);
        const std::vector samples = leftChannel(clip->synthesise());
        // The insertion fails if an earlier clip had exactly the same samples.
        EXPECT_TRUE(heard.insert(samples).second);
        EXPECT_LT(peakOf(samples), 0.9f);
        EXPECT_NEAR(synth::loudness(samples), -23, 7);
        EXPECT_LT(peakOf(std::span(samples).first(3)), 0.005f);
        EXPECT_LT(peakOf(std::span(samples).last(3)), 0.005f);
    }
}

TEST(Sounds, LoopsHaveNoSeam) {
    for (const SoundPtr& clip : {footsteps(), phoneRing(), truckEngine(), pedalling(), freewheel()}) {
        SCOPED_TRACE(clip->name);
        expectSeamless(leftChannel(clip->synthesise()));
    }
}

TEST(Sounds, MusicIsLongSeamlessAndNeverClipsOrFallsSilent) {
    for (const SoundPtr& clip : {shopMusic(), menuMusic()}) {
        SCOPED_TRACE(clip->name);
        const Recording recording = clip->synthesise();
        const std::vector samples = leftChannel(recording);
        EXPECT_GT(recording.seconds(), 60);
        EXPECT_LT(peakOf(samples), 0.97f);
        expectSeamless(samples);

        const float loudest = synth::loudness(samples);
        const std::size_t stretch = synth::samplesIn(2);
        // A remainder at the end no longer than one stretch is not measured.
        for (std::size_t start = 0; start + stretch < samples.size(); start += stretch)
            EXPECT_GT(synth::loudness(std::span(samples).subspan(start, stretch)), loudest - 12);
    }
}

} // namespace
} // namespace pantry
