/*
 * Runs the game in a test folder, reports events and reads the journal files back to see which
 * names arrived. It covers consent (asked, given, remembered, then refused), names with awkward
 * characters, and the limit on file size. A journal holds one JSON object per line, and a missing
 * file reads as an empty list.
 */
#include "game/services/AnalyticsManager.h"
#include "game/services/FallbackAds.h"
#include "game/services/OnlineServicesHandler.h"
#include "support/ServicesTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace pantry {
namespace {

class JournalTest : public ServicesTest {
protected:
    using Names = std::vector<std::string>;

    Names eventsIn(const char* file) const {
        Names names;
        std::ifstream lines(folder.path / file);
        for (std::string line; std::getline(lines, line);)
            names.push_back(nlohmann::json::parse(line).at("event"));
        return names;
    }
    void report(const std::string& event) {
        reportEvent(event);
        runSeconds(0.5f);
    }
};

TEST_F(JournalTest, EventsWaitForConsentAndTheAnswerIsRemembered) {
    settings.askConsent = true;
    launch();
    game->step();
    report("first");
    EXPECT_TRUE(eventsIn(Online::eventsFile).empty());
    press("GiveConsent");
    runSeconds(1);
    EXPECT_FALSE(shows("ConsentForm"));

    launch();
    runSeconds(1);
    EXPECT_FALSE(shows("ConsentForm"));
    report("second");

    // Asking again puts the earlier consent aside: what is reported while the form is open is
    // dropped once consent is refused.
    FallbackAds::Instance->LoadConsentScene();
    runSeconds(1);
    report("undecided");
    press("RefuseConsent");
    report("refused");
    EXPECT_EQ(gameClock().holds, 0);
    for (const char* file : {Online::eventsFile, Online::designFile})
        EXPECT_EQ(eventsIn(file), (Names{"first", "second"}));
}

TEST_F(JournalTest, AnyNameMakesOneValidLine) {
    launch();
    runSeconds(1);
    OnlineServicesHandler::instance->LogSimple("Name\"{}\\\n\x01\xFF Zo\u00EB");
    game->step();
    EXPECT_EQ(eventsIn(Online::eventsFile), Names{"Name\"{}\\\n\x01\uFFFD Zo\u00EB"});
}

TEST_F(JournalTest, TheFilesStaySmallAndOneThatCannotBeWrittenStopsNothing) {
    // A folder under the journal's name makes opening that file for writing fail.
    create_directory(folder.path / Online::designFile);
    launch();
    runSeconds(1);
    // About 1,000,000 bytes against a limit of 262,144, so older lines must make way for new ones.
    for (int i = 0; i < 100; ++i)
        report(std::string(10'000, 'x'));
    report("last");

    EXPECT_LE(file_size(folder.path / Online::eventsFile), 256 * 1024);
    EXPECT_EQ(eventsIn(Online::eventsFile).back(), "last");
    EXPECT_EQ(log.count("Cannot write"), 1);
}

} // namespace
} // namespace pantry
