/*
 * Describes the visible widgets of the screen's canvases as JSON: name, path, text, place and
 * whether a tap would work. Places are shares of the screen, so they do not depend on its size.
 * The canvases are laid out first, and the visible parts and the tests for a press rest on that.
 */
#include "engine/ui/ScreenReport.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

/// To a tenth of a thousandth, which is finer than a pixel and keeps the report short.
double share(float value) {
    return std::round(double(value) * 1e4) / 1e4;
}

} // namespace

nlohmann::json reportScreen() {
    Interface& screen = interface();
    // At least 1 each way, so that an empty screen does not divide by 0.
    const Vec2 size = glm::max(screen.screen().size(), Vec2(1));
    nlohmann::json widgets = nlohmann::json::array();
    for (const Canvas* canvas : screen.layOut())
        for (Object* object : canvas->object().subtree()) {
            auto* widget = object->isActive() ? object->find<Widget>() : nullptr;
            if (!widget)
                continue;
            const Rect visible = widget->visibleRect();
            if (visible.isEmpty())
                continue;
            const auto* text = object->find<Text>();
            const auto* control = object->find<Control>();
            const Vec2 at = visible.min / size, extent = visible.size() / size;
            // A tap counts if the control is running and interactable, and a press at the middle
            // would land on it and not come too soon.
            widgets.push_back({
                {"name", object->name},
                {"path", widgetPath(*object)},
                {"text", text && text->isRunning() ? text->plainText() : ""},
                {"rect", {share(at.x), share(at.y), share(extent.x), share(extent.y)}},
                {"tap", control && control->isRunning() && control->interactable && screen.isReachable(*widget) &&
                            !screen.comesTooSoon(visible.centre())},
            });
        }
    return {{"scene", World::exists() ? world().sceneName() : ""}, {"widgets", std::move(widgets)}};
}

std::string widgetPath(const Object& object) {
    std::string path = object.name;
    // Objects above that merely line things up are skipped: Play in a Row in Menu gives
    // "Menu/Play". The object's own name is kept even if it is "Row".
    for (const Object* above = object.parent(); above; above = above->parent())
        if (above->name != "Row" && above->name != "Column")
            path.insert(0, above->name + "/");
    return path;
}

} // namespace pantry
