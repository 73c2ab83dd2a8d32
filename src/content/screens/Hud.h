#pragma once

#include "content/screens/Screen.h"

// The heads-up display. At its narrowest the screen is 480 by 360:
//
//     +-------------+-------------------------------+
//     | banner ad   |        energy  cash  settings |   "Status" canvas: also shows at the stations
//     | level       |          truck, order   garage|
//     | task        |                   view or open|
//     | objective   |  crosshair               throw|
//     |             |  toast                  action|
//     |   stick     |  information   jump     sprint|
//     +-------------+-------------------------------+
//
// Other builders find its parts with `Gameplay::named`:
//
//     "MainCanvas"        everything that a station hides
//       "CharacterControl"  what a ride hides: the next two lines, and "CharacterButtons"
//       "CamMovement", "MovementRegion"   the look area and the stick
//       "MoveButtons"     "Sprint" and "Jump"
//       "ContextButtons"  "Actions", the row of what the crosshair offers, and the carried box's buttons;
//                         "ThrowButton" holds the throw button alone
//       "LevelSlot"       empty, for the shop level's bar
//       "TaskBar", "Objectives"
//       "OrderSlot"       an empty column, for the wait for the truck and the lines of a delivery order
//       "CharacterButtons"  "GarageButton" and "ViewButton"
//     "TopBar"            energy, cash and the empty "SettingsSlot"
//     "PromoCharacter"    the promotion that should open the garage
namespace pantry {

struct Gameplay;

namespace hudPlan {
/// Other panels that show beside the top bar keep below this.
inline constexpr float topBarHeight = 52;
/// A banner ad of this size, this far from the top left corner, covers nothing.
inline constexpr Vec2 bannerSize{184, 44};
inline constexpr Vec2 bannerOffset{theme::margin, 4};
inline constexpr float sideWidth = 150;
/// Of the buttons down the right edge, above the action button.
inline constexpr float railWidth = 48;
} // namespace hudPlan

void buildHud(Gameplay& scene);

/// A hidden button in the place under the right thumb, for something that the crosshair offers. E mirrors it.
/// Unless it is given a sound it is silent, for most actions make their own.
Piece<Button> addActionButton(Gameplay& scene, std::string words, Icon icon, Color color,
                              SoundClips sound = SoundClips::Click);

/// The stick, in the bottom left corner.
Panel addStick(const Panel& canvas);
/// A round button that holds down its name and a key code. The name is written under it.
Panel addHoldButton(const Panel& parent, const std::string& name, Icon icon, float size, int key);

// The parts of `buildHud`.
void addTouchControls(Gameplay& scene, const Panel& canvas);
void addContextButtons(Gameplay& scene, const Panel& canvas);
void addTopBar(Gameplay& scene, const Panel& canvas);
void addSideBar(Gameplay& scene, const Panel& canvas);
void addCharacterButtons(Gameplay& scene, const Panel& canvas);
void addPricePanel(Gameplay& scene, const Panel& canvas);

} // namespace pantry
