/*
 * Keeps the interface's lists of canvases and planes to the enabled ones; they hold raw pointers,
 * so each must leave its list when disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Interface.h"

namespace pantry {

void Canvas::onEnable() {
    if (Interface::exists())
        interface().canvases.push_back(this);
}

void Canvas::onDisable() {
    if (Interface::exists())
        std::erase(interface().canvases, this);
}

void WorldCanvas::onEnable() {
    if (Interface::exists())
        interface().planes.push_back(this);
}

void WorldCanvas::onDisable() {
    if (Interface::exists())
        std::erase(interface().planes, this);
}

} // namespace pantry
