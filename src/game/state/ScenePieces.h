#pragma once

#include <string>
#include <vector>

namespace pantry {

/// The names of the scene's pieces that are missing, as "ItemSheft.customerDesPoint on Shelf_Pantry": which
/// component, which field, which object. Every piece that the rules read without looking, of every kind of component in
/// the scene, is checked. None when the scene is whole.
std::vector<std::string> missingScenePieces();

/// Throws, naming every gap at once, unless the scene is whole. A rule that met an empty piece would fail half-way,
/// after it had changed state, as in the middle of a sale; the gameplay scene checks this once it is built, so a scene
/// that lacks one stops as it loads instead.
void checkScenePieces();

/// The same for the main menu's scene, which needs the menu's and the garage's components.
std::vector<std::string> missingMenuPieces();
void checkMenuPieces();

} // namespace pantry
