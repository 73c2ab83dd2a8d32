#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace pantry::windowPlatform {

// What the window does differently on the desktop and in a browser's page.

/// Keeps the allocator from handing freed memory back to the system in every frame.
void keepFreedMemory();
/// Starts SDL's video. Throws, with a line for the player, if there is nothing to draw on.
void startVideo(bool offscreen);
/// Shows a web address in the system's browser, or in a new tab of the page's.
void openInBrowser(std::string address);
/// What notches and rounded corners take from each side, in points: left, top, right, bottom. Nothing where the
/// platform does not say, and `Device::safeInsets` keeps what it was given.
std::optional<Vec4> safeInsets();

} // namespace pantry::windowPlatform
