#pragma once

#include "engine/core/Object.h"

namespace pantry {

/// Checks, as the gameplay scene starts, the pieces that the rules reach through the scene's singletons without
/// looking. A rule that met an empty one would fail half-way, after it had changed state, as in the middle of a sale;
/// a scene that lacks one fails as it loads instead, with every gap named at once.
class ScenePieces : public Component {
public:
    void onCreate() override;
};

/// The names of the pieces that are missing, as "DliveryController.VehicleDirection"; none when the scene is whole.
std::vector<std::string> missingScenePieces();

} // namespace pantry
