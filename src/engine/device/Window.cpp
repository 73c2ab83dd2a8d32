/*
 * Opens the SDL window with its OpenGL ES 3 context and carries the device's wishes over to SDL.
 * The constructor goes in the order SDL needs: video, attributes, window, context. After that
 * `poll` applies text input and vibration from `device()` before it hands the waiting events to
 * `handle`. `measure` keeps the screen size and the scale from points to pixels.
 */
#include "engine/device/WindowNative.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include "engine/device/WindowPlatform.h"

namespace pantry {
namespace {

// SDL reads these when it creates the window and context, so they must be set before that.
void askForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

SDL_Haptic* openMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1)
        return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    if (motor && SDL_HapticRumbleInit(motor) != 0) {
        SDL_HapticClose(motor);
        return nullptr;
    }
    return motor;
}

} // namespace

// Also runs when the `Window` constructor throws, as `native` is complete by then, so each handle
// may still be null. The context goes before its window, and `SDL_Quit` comes last.
Window::Native::~Native() {
    if (motor)
        SDL_HapticClose(motor);
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

Window::Window(const WindowSettings& settings) : native(std::make_unique<Native>()) {
    windowPlatform::keepFreedMemory();
    windowPlatform::startVideo(settings.offscreen);
    askForOpenGlEs3();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    native->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.size.x, settings.size.y, flags);
    native->context = native->window ? SDL_GL_CreateContext(native->window) : nullptr;
    if (!native->context)
        throw std::runtime_error(fmt::format("the graphics driver offers no OpenGL ES 3 ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(native->window, 320, 240);
    measure();
    if (settings.offscreen)
        return;

    SDL_GL_SetSwapInterval(1);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK); // The game plays just as well if this fails.
    native->motor = openMotor();
    device().hasVibrator = native->motor != nullptr;
    device().browser = windowPlatform::openInBrowser;
}

Window::~Window() = default;

void Window::poll() {
    obeyDevice();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Window::present() {
    SDL_GL_SwapWindow(native->window);
}

void Window::measure() {
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(native->window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(native->window, &points.x, &points.y);
    device().screenSize = glm::max(pixels, 1);
    // A 1280 by 720 window drawn at 2560 by 1440 gives 2 pixels per point. The floor of 1 keeps a
    // window of no size from dividing by zero.
    native->pixelsPerPoint = device().screenSize / Vec2(glm::max(points, 1));
    if (const std::optional<Vec4> insets = windowPlatform::safeInsets())
        device().safeInsets = *insets * Vec4(native->pixelsPerPoint, native->pixelsPerPoint);
}

void Window::obeyDevice() {
    if (device().textInput != bool(SDL_IsTextInputActive()))
        device().textInput ? SDL_StartTextInput() : SDL_StopTextInput();

    // Going away counts as strength 0, which stops the motor; coming back restarts a pattern still
    // under way, at the point its clock has reached.
    const float strength = away ? 0 : device().vibrationStrength();
    // The rumble plays without end, so SDL is called only when the strength changes.
    if (!native->motor || strength == native->motorStrength)
        return;
    native->motorStrength = strength;
    if (strength > 0)
        SDL_HapticRumblePlay(native->motor, strength, SDL_HAPTIC_INFINITY);
    else
        SDL_HapticRumbleStop(native->motor);
}

} // namespace pantry
