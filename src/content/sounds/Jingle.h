#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace pantry {

/// Plays the clip each time that the object comes into view.
inline AudioSource& addJingle(Object& object, SoundPtr clip) {
    auto& source = object.add<AudioSource>();
    source.clip = std::move(clip);
    source.playOnEnable = true;
    return source;
}

} // namespace pantry
