#pragma once

#include "engine/storage/SaveFile.h"

#include <string>

namespace pantry {

/// One of the three tasks that take turns on the screen.
struct ShopLevel {
    std::string TaskName; ///< "EarnMoney", "CustomerDeal" or "Delivery".
    bool isActive = false;
    std::string Task; ///< What the player reads.
    float Values = 0;
    float RequiredValues = 0;
    float Incremental = 0; ///< Added to the goal each time it is reached.
};

void to_json(Json& saved, const ShopLevel& task);
void from_json(const Json& saved, ShopLevel& task);

} // namespace pantry
