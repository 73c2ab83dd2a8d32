#pragma once

#include "game/state/ShopLevel.h"

#include <vector>

namespace pantry::tuning {

/// The first two take about as many shoppers as it takes to reach the level that unlocks deliveries.
inline std::vector<ShopLevel> tasks() {
    return {
        {.TaskName = "EarnMoney", .isActive = true, .Task = "Earn money", .RequiredValues = 300, .Incremental = 200},
        {.TaskName = "CustomerDeal", .Task = "Serve customers", .RequiredValues = 80, .Incremental = 10},
        {.TaskName = "Delivery", .Task = "Deliver orders", .RequiredValues = 3, .Incremental = 2},
    };
}

/// Cash for finishing each level. The early ones are small, so that it is trade that pays for the second licence.
inline std::vector<int> levelRewards() {
    return {5, 6, 8, 10, 15, 20, 25, 30, 40, 50};
}

} // namespace pantry::tuning
