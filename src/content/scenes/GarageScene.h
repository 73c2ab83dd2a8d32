#pragma once

namespace pantry {

class Animator;
class Garage;
class Object;
struct Gameplay;

/// A closed garage: its room far from the town, the characters on show, the hire cutscene and the panels.
Garage& buildGarage();

/// The shop's garage, and the buttons that open it. It hides the panels that have been built before it.
void buildShopGarage(Gameplay& scene);

/// Makes an object look like whichever character is selected when it appears. The animator has the showcase's states.
Animator& dressAsSelectedCharacter(Object& figure);

} // namespace pantry
