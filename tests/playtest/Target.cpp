/*
 * Turns a target into the active objects it means, either through the handle it holds or by
 * matching its name against widgets on the laid-out canvases.
 */
#include "playtest/Target.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScreenReport.h"

#include <algorithm>

namespace pantry {
namespace {

bool fits(const Object& object, std::string_view path) {
    if (path == object.name)
        return true;
    if (!path.ends_with("/" + object.name))
        return false;
    // For "PricePanel/Close" this leaves "PricePanel", which may fit at any height above, so
    // levels in between need not be named.
    path.remove_suffix(object.name.size() + 1);
    for (const Object* above = object.parent(); above; above = above->parent())
        if (fits(*above, path))
            return true;
    return false;
}

} // namespace

std::vector<Object*> Target::matches() const {
    std::vector<Object*> found;
    // A target made from an object never falls back on its name: inactive, it matches nothing.
    if (known) {
        if (*known && (*known)->isActive())
            found.push_back(known->get());
        return found;
    }
    std::vector<Canvas*> canvases = interface().layOut();
    std::ranges::reverse(canvases);
    for (const Canvas* canvas : canvases)
        for (Object* object : canvas->object().subtree())
            if (object->isActive() && object->find<Widget>() && fits(*object, path))
                found.push_back(object);
    return found;
}

std::string pathOf(const Object& object) {
    return widgetPath(object);
}

} // namespace pantry
