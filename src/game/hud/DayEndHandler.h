#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Text;

/// The day's report. Showing it closes the day's books.
class DayEndHandler : public Component {
public:
    Ref<Text> Day;
    Ref<Text> SatisfiedCustomer;
    Ref<Text> Income;
    Ref<Text> SupplyCosts;
    Ref<Text> OtherCosts;
    Ref<Text> TotalProfit;
    /// Rewards and delivery fees, which are cash but not takings.
    Ref<Text> OtherIncome;
    Ref<Text> Balance;
    Ref<Object> Fade;

    void NextDay();

    void onEnable() override;
};

} // namespace pantry
