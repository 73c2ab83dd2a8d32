/*
 * Gives each behaviour class its code when an instance is created, and finds the manager beside
 * it.
 */
#include "game/player/GenericBehaviour.h"

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "game/player/BasicBehaviour.h"

#include <typeindex>

namespace pantry {

void GenericBehaviour::onCreate() {
    static PerRun<std::map<std::type_index, int>> codes;
    // The first class gets 1, the next 2; a class already listed keeps its code.
    behaviourCode = codes->try_emplace(typeid(*this), int(codes->size()) + 1).first->second;
    behaviourManager = object().get<BasicBehaviour>();
    canSprint = true;
}

} // namespace pantry
