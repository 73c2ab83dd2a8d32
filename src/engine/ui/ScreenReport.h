#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace pantry {

class Object;

/// What the screen shows, for a player outside the program who sees only the screen: every widget that is showing,
/// from the back to the front, with its name, the names of the widgets it lies in, its words and where it is, as
/// shares of the screen's width and height. It reads and changes nothing else.
///
///     {"scene": "GamePlayFinal",
///      "widgets": [{"name": "Play", "path": "Menu/Play", "text": "", "rect": [0.4, 0.8, 0.2, 0.1], "tap": true}]}
///
/// `tap` says that a press at the middle of its visible part would land on it, and that it takes presses, as it does
/// not a moment after it has come where a finger pressed something else.
nlohmann::json reportScreen();

/// "Canvas/Panel/Button": a widget's name after those of the widgets it lies in, leaving out the rows and columns.
std::string widgetPath(const Object& object);

} // namespace pantry
