#pragma once

#include "content/screens/Screen.h"

// The panels around the game: the title, the main menu, the garage and the settings.
namespace pantry {

class Garage;
class MainMenuHandler;
struct Gameplay;

/// The game's name under its emblem: 170 by 120 at a scale of 1.
Panel addLogo(const Holder& parent, float scale = 1);
/// The shop's colours from edge to edge, under its awning, with the logo. Returns the column that holds the logo.
Panel addTitlePage(const Panel& page);
/// The head and shoulders of one of the characters.
Piece<Image> addPortrait(const Holder& parent, int character, float size);
/// A tile with a portrait, and its "Highlight", a frame that starts hidden.
Piece<Button> addCharacterTile(const Holder& parent, int character, float size);
/// A coin and a sum on a dark pill. Returns the sum.
Label addCashPill(const Holder& parent);

/// `host` is the character who stands before the shop.
void buildMenuScreens(MainMenuHandler& menu, Object& garage, Object& host);
/// Both fill in the handler's panel of that name.
void addNamePanel(MainMenuHandler& menu, const Screen& screen);
void addGenderPanel(MainMenuHandler& menu, const Screen& screen, Object& host);

/// Fills in the garage's panels, badges and buttons.
void buildGarageScreen(Garage& garage);

/// The panel, and its button in the top bar.
void buildSettings(Gameplay& scene);

} // namespace pantry
