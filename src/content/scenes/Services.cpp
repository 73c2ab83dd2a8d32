#include "content/scenes/Services.h"

#include "content/sounds/Sounds.h"
#include "engine/core/World.h"

namespace pantry {

void addServices() {
    buildSoundHandler(world().add("Sound"));
}

} // namespace pantry
