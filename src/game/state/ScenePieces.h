#pragma once

#include <string>
#include <vector>

namespace pantry {

/// The names of the scene's pieces that are missing, as "DliveryController.VehicleDirection": every piece of the
/// components that the rules reach through their singletons, which they read without looking. None when the scene is
/// whole.
std::vector<std::string> missingScenePieces();

/// Throws, naming every gap at once, unless the scene is whole. A rule that met an empty piece would fail half-way,
/// after it had changed state, as in the middle of a sale; the gameplay scene checks this once it is built, so a scene
/// that lacks one stops as it loads instead.
void checkScenePieces();

/// The same for the main menu's scene, whose own components are the menu's and the garage's.
std::vector<std::string> missingMenuPieces();
void checkMenuPieces();

} // namespace pantry
