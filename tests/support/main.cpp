/*
 * Runs the tests under a listener that holds the errors each test logs against those it announced,
 * and fails it on a mismatch either way.
 */
#include "support/WorldTest.h"

namespace pantry {
namespace {

std::vector<std::string> expectedErrors;

class ErrorWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // Runs before the fixture is built, so its constructor and SetUp may already announce
        // errors.
        expectedErrors.clear();
        errors.lines.clear();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& expected : expectedErrors)
            EXPECT_GT(errors.count(expected), 0) << "no error was logged with: " << expected;
        // One announcement covers any number of lines containing its text.
        for (const std::string& line : errors.lines) {
            const auto announces = [&](const std::string& text) { return line.find(text) != std::string::npos; };
            EXPECT_TRUE(std::ranges::any_of(expectedErrors, announces)) << "logged error: " << line;
        }
    }

    LogRecorder errors{LogLevel::Error};
};

} // namespace

void expectLoggedError(std::string_view containing) {
    expectedErrors.emplace_back(containing);
}

} // namespace pantry

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The list owns the listener, and end events reach later listeners first, so failures added
    // here precede the printed result.
    testing::UnitTest::GetInstance()->listeners().Append(new pantry::ErrorWatch);
    return RUN_ALL_TESTS();
}
