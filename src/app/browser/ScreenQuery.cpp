// In the browser, the page may ask what the screen shows: the browser playtest finds the widgets it touches by this,
// as a person finds them by eye. It answers and changes nothing.
#include "engine/ui/Interface.h"
#include "engine/ui/ScreenReport.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

/// JSON text, valid until the next call. Empty braces while no interface is running.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pantry_screen() {
    static std::string text;
    text = pantry::Interface::exists() ? pantry::reportScreen().dump() : "{}";
    return text.c_str();
}
