/*
 * Covers how the purse is stored: a float under "Cash" beside an exact count under "CashCents",
 * which is believed just when the two agree.
 */
#include "game/shop/ShopTest.h"
#include "support/WorldTest.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

using Cash = ShopTest;

TEST_F(Cash, IsKeptToTheCentPastWhatAFloatHolds) {
    open([] { saveFile().saveFloat("Cash", 200000); }); // As an older version left it.
    hud().UpdateCash(0.01f);
    EXPECT_EQ(hud().txt_currentCash->text, "200000.01");
    hud().UpdateCash(0.01f);
    hud().DeductFromEarnedCash(0.01f);
    EXPECT_EQ(saveFile().loadFloat("Cash"), 200000.01f) << "which is 200000.015625, kept for older versions";

    // The float alone would not do: 200000.015625 rounds to 20000002 cents, so reading back
    // 20000001 shows that the exact count was used.
    player.relaunch();
    EXPECT_EQ(SaveSystem::cents(), Cents(20000001));
    EXPECT_EQ(hud().txt_currentCash->text, "200000.01");
}

TEST_F(Cash, ComesFromTheFloatWhenTheExactAmountIsMissingBadOrOlderThanIt) {
    // 999 cents against 12.34 disagree, so the float wins and gives 1234; -5 agrees with -0.05,
    // and a debt is read as a debt.
    for (const auto& [exact, cash, read] : {std::tuple{Json(nullptr), 12.34f, 1234}, // Before the exact amount.
                                            {Json(999), 12.34f, 1234},    // An older version has spent since.
                                            {Json("1234"), 12.34f, 1234}, // Not a number.
                                            {Json(std::int64_t(1e12)), 12.34f, 1234}, // Beyond any real game.
                                            {Json(-5), -0.05f, -5}}) {
        open([&] {
            saveFile().saveFloat("Cash", cash);
            if (!exact.is_null())
                saveFile().saveJson("CashCents", exact);
        });
        EXPECT_EQ(SaveSystem::cents(), Cents(read)) << exact;
    }
}

} // namespace
} // namespace pantry
