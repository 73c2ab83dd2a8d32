#include "game/hud/DayEndHandler.h"

#include "engine/core/NumberText.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/state/Money.h"
#include "game/state/SaveSystem.h"

namespace pantry {

void DayEndHandler::onEnable() {
    Fade->hide();
    const int day = prefs().getInt("DAY") + 1;
    const Cents income = Cents::of(prefs().getFloat("INCOME"));

    Day->text = fmt::format("DAY {}", day);
    SatisfiedCustomer->text = fmt::format("{:02}", prefs().getInt("SATISFIED_CUSTOMER"));
    Income->text = "+$" + toFixed(income.dollars());
    // Each is its own share of the takings, rounded on its own, so the two may differ from them by a cent.
    SupplyCosts->text = "-$" + toFixed(income.share(35).dollars());
    TotalProfit->text = "+$" + toFixed(income.share(65).dollars());
    OtherIncome->text = "+$" + toFixed(Cents::of(prefs().getFloat("OTHER_INCOME")).dollars());
    Balance->text = "$" + toFixed(SaveSystem::cents());

    prefs().setInt("DAY", day);
    prefs().setInt("SATISFIED_CUSTOMER", 0);
    prefs().setFloat("INCOME", 0);
    prefs().setFloat("OTHER_INCOME", 0);
}

void DayEndHandler::NextDay() {
    Fade->show();
    if (GameManager::Instance)
        GameManager::Instance->TurnDay();
    hide();
}

} // namespace pantry
