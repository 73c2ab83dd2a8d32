#include "engine/device/WindowPlatform.h"

#include <SDL.h>

#include <stdexcept>

// In WindowPlatform.js.
extern "C" {
void pantryOpenLink(const char* address);
void pantrySafeInsets(float* leftTopRightBottom);
}

namespace pantry::windowPlatform {

/// The browser's memory only grows, so there is nothing to keep.
void keepFreedMemory() {}

/// The page's canvas, which the page sizes. Its touches come as fingers on the screen, as a phone's do.
void startVideo(bool) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("this browser cannot draw the game ({})", SDL_GetError()));
}

void openInBrowser(std::string address) {
    pantryOpenLink(address.c_str());
}

/// The page's env(safe-area-inset-*), in CSS pixels.
std::optional<Vec4> safeInsets() {
    Vec4 insets{};
    pantrySafeInsets(&insets.x);
    return insets;
}

} // namespace pantry::windowPlatform
