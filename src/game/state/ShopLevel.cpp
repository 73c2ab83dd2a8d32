/*
 * Converts a task to JSON and back, with the same six keys both ways, so a renamed key makes older
 * saves fail to load.
 */
#include "game/state/ShopLevel.h"

#include "game/state/ShopProduct.h"

#include <nlohmann/json.hpp>

namespace pantry {

void to_json(Json& saved, const ShopLevel& task) {
    saved = {{"TaskName", task.TaskName},
             {"isActive", task.isActive},
             {"Task", task.Task},
             {"Values", task.Values},
             {"RequiredValues", task.RequiredValues},
             {"Incremental", task.Incremental}};
}

void from_json(const Json& saved, ShopLevel& task) {
    // The values fill the struct by position, so they must follow its field order. A missing key
    // throws.
    task = {saved.at("TaskName"),
            saved.at("isActive"),
            saved.at("Task"),
            savedAmount(saved.at("Values")),
            savedAmount(saved.at("RequiredValues")),
            savedAmount(saved.at("Incremental"))};
}

} // namespace pantry
