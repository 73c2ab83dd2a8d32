#pragma once

#include "game/state/ShopLevel.h"

#include <vector>

namespace pantry::tuning {

/// The first is a day's takings. The second ends a dozen shoppers short of the level that unlocks deliveries, whatever
/// the prices, so that the third is never out of reach for long.
inline std::vector<ShopLevel> tasks() {
    return {
        {.TaskName = "EarnMoney", .isActive = true, .Task = "Earn money", .RequiredValues = 100, .Incremental = 400},
        {.TaskName = "CustomerDeal", .Task = "Serve customers", .RequiredValues = 100, .Incremental = 10},
        {.TaskName = "Delivery", .Task = "Deliver orders", .RequiredValues = 3, .Incremental = 2},
    };
}

/// Cash for finishing each level. The early ones are small, so that it is trade that pays for the second licence.
inline std::vector<int> levelRewards() {
    return {5, 6, 8, 10, 15, 20, 25, 30, 40, 50};
}

} // namespace pantry::tuning
