/*
 * Pins down the directions and ranges of the angle helpers, and how numbers are written as text
 * and read back.
 */
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

TEST(Angles, PositiveXLooksDownAndPositiveYTurnsRight) {
    EXPECT_NEAR((euler(90, 0, 0) * worldForward).y, -1, 1e-6f);
    EXPECT_NEAR((euler(0, 90, 0) * worldForward).x, 1, 1e-6f);
    // Angles come back between 0 and 360: -20 + 360 = 340 and -192 + 360 = 168.
    EXPECT_NEAR(glm::distance(eulerAngles(euler(-20, -192, 35)), Vec3(340, 168, 35)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(eulerAngles(facing({1, -1, 0})), Vec3(45, 90, 0)), 0, 1e-3f);
    EXPECT_EQ(angleBetween(350, 10), 20);
}

TEST(NumberText, WritesWhatAPlayerExpectsToRead) {
    for (const auto& [value, text] : {std::pair{2.5f, "2.5"}, {100.f, "100"}, {0.1f + 0.2f, "0.3"}, {-0.f, "0"}})
        EXPECT_EQ(toText(value), text);
    // A float holds 2.675 as slightly less, so rounding the stored value would give 2.67. What
    // rounds to zero loses its minus sign.
    for (const auto& [value, text] :
         {std::pair{2.675f, "2.68"}, {0.125f, "0.13"}, {-1.005f, "-1.01"}, {-0.001f, "0.00"}, {10.f, "10.00"}})
        EXPECT_EQ(toFixed(value), text);
}

TEST(NumberText, ReadsOnlyPlainDecimals) {
    EXPECT_EQ(parseNumber(" 7.35 "), 7.35f);
    EXPECT_EQ(parseNumber(".5"), 0.5f);
    for (const char* text : {"", " ", ".", "1..2", "nan", "1e3"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

} // namespace
} // namespace pantry
