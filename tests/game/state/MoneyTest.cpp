/*
 * Checks that money is counted in whole cents and that each conversion to or from a float rounds
 * to the nearest one.
 */
#include "game/state/Money.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

TEST(Money, SavedFloatsComeBackAsTheCentsTheyStoodFor) {
    for (const float saved : {10.1f, 0.29f, 4.2f, 99.99f, 1234.56f, 0.005f, -0.01f})
        EXPECT_EQ(Cents::of(saved).whole(), std::llround(double(saved) * 100)) << saved;
    EXPECT_EQ(Cents::of(10.1f).whole(), 1010) << "not 1009, though the float is a hair below";
}

TEST(Money, SharesRoundHalvesAwayFromZero) {
    // 35% of 1010 cents is 353.5, which becomes 354, and the same debt becomes -354, not -353.
    for (const auto& [cents, percent, share] :
         {std::tuple{1010, 35, 354}, {1010, 65, 657}, {10030, 65, 6520}, {-1010, 35, -354}, {1, 50, 1}, {0, 65, 0}})
        EXPECT_EQ(Cents(cents).share(percent).whole(), share) << cents << " x " << percent << "%";
}

TEST(Money, ManySmallSumsStayExact) {
    Cents till;
    float drifting = 0;
    // Ten thousand sales of 0.1 are 1000 dollars, so 100000 cents.
    for (int sale = 0; sale < 10000; ++sale) {
        till += Cents::of(0.1);
        drifting += 0.1f;
    }
    EXPECT_EQ(till, Cents(100000));
    EXPECT_FLOAT_EQ(till.dollars(), 1000);
    EXPECT_NE(drifting, 1000) << "which is why the rules do not add floats";
}

} // namespace
} // namespace pantry
