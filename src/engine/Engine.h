#pragma once

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Atmosphere.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Interface.h"

namespace pantry {

struct EngineSettings {
    std::uint64_t seed = 1;
    std::filesystem::path saveFolder; ///< With none, nothing outlives the engine.
    AudioOutput sound = AudioOutput::Silent;
};

/// The world and every system, in the order in which a frame visits them. It opens no window and draws nothing.
struct Engine {
    explicit Engine(const EngineSettings& settings = {})
        : world(settings.seed), storage(settings.saveFolder), audio(settings.sound) {}
    ~Engine() { world.clear(); }

    World world;
    Device device;
    Atmosphere atmosphere;
    Storage storage;
    Input input;
    Interface interface;
    Physics physics;
    Navigation navigation;
    Animation animation;
    Audio audio;
};

} // namespace pantry
