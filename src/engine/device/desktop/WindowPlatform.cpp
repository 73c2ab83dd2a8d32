#include "engine/device/WindowPlatform.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace pantry::windowPlatform {

/// Software OpenGL allocates and frees megabytes in every frame. Left to itself the allocator hands them back to
/// the system each time, which makes drawing several times slower.
void keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

void startVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");

    // With no display SDL would settle for a window that nobody can see, or print complaints of its own.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER");
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (offscreen || !driverChosen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : drivers, SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
}

/// The address is one argument of one program: no shell sees it, and the game does not wait for the browser.
void openInBrowser(std::string address) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return logWarning("Could not start a browser for {}", address);
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::optional<Vec4> safeInsets() {
    return std::nullopt;
}

} // namespace pantry::windowPlatform
