/*
 * Applies one width, color or visibility to all the outlines in a list, skipping empty references;
 * they are hidden on enabling, and draw sets their look before it switches them on.
 */
#include "game/shop/OutlineHandler.h"

#include "engine/render/MeshView.h"

namespace pantry {

void OutlineHandler::Hide() {
    for (const Ref<Outline>& outline : Object)
        if (outline)
            outline->setEnabled(false);
}

void OutlineHandler::Width(int width) {
    for (const Ref<Outline>& outline : Object)
        if (outline)
            outline->width = float(width);
}

void OutlineHandler::draw(Color color, int width) {
    Width(width);
    for (const Ref<Outline>& outline : Object)
        if (outline) {
            outline->color = color;
            outline->setEnabled(true);
        }
}

} // namespace pantry
