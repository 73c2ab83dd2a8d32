#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pantry {

/// Sound as numbers. The two channels of a stereo recording alternate.
struct Recording {
    int rate = 44100; ///< Samples a second in each channel.
    int channels = 1;
    std::vector<std::int16_t> samples;

    float seconds() const { return float(samples.size()) / float(rate * channels); }
};

/// A recipe for a sound. It costs nothing until something is about to play it.
struct SoundClip {
    std::string name;
    /// Called on a worker thread, so it must touch nothing of the game.
    std::function<Recording()> synthesise;
};

using SoundPtr = std::shared_ptr<const SoundClip>;

} // namespace pantry
