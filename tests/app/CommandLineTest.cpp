/*
 * Checks what the command line accepts and how it refuses the rest. Good options are read back
 * from the parsed result; bad ones go through `expectRefused`, which wants a `BadInput` whose
 * message names the culprit in a single line. The files these tests need are written to a
 * temporary folder.
 */
#include "app/CommandLine.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

struct CommandLineTest : testing::Test {
    void expectRefused(std::vector<std::string> arguments, std::string_view naming) const {
        // Adds the test's own save folder unless the arguments begin with one, as they do where
        // the save folder itself is at fault.
        if (arguments.empty() || arguments[0] != "--save-dir")
            arguments.insert(arguments.begin(), {"--save-dir", folder.path});
        try {
            CommandLine::parse(arguments);
            // Reached only if `parse` returned. An exception of another type is not caught here
            // and fails the test.
            ADD_FAILURE() << "accepted what should be refused for " << naming;
        } catch (const BadInput& error) {
            const std::string_view line = error.what();
            EXPECT_NE(line.find(naming), line.npos) << line;
            EXPECT_EQ(line.find('\n'), line.npos) << line;
        }
    }

    TemporaryFolder folder;
};

TEST_F(CommandLineTest, ReadsTheOptionsAndTheConfigurationInTheSaveFolder) {
    // No `--config` is given below, so this file has to be found through the save folder alone.
    folder.write(Configuration::fileName, R"({"links": {"privacy": "https://example.org/p"}})");
    const auto [options, verbose, reply] = CommandLine::parse(
        {"--save-dir", folder.path, "--size", "800x600", "--seed", "42", "--fullscreen", "--developer", "--verbose"});
    EXPECT_EQ(options.size, glm::ivec2(800, 600));
    EXPECT_EQ(options.seed, 42U);
    EXPECT_TRUE(options.fullscreen && options.developer && verbose);
    EXPECT_EQ(options.paths.state, folder.path);
    EXPECT_EQ(options.configuration.links.privacy, "https://example.org/p");
    EXPECT_EQ(reply, "");
}

TEST_F(CommandLineTest, ABadOptionIsNamedInOneLine) {
    expectRefused({"--sise", "800x600"}, "--sise");
    expectRefused({"--size"}, "--size");
    // In turn: no separator, no height, zero, a negative, a third number, and a width too large
    // for 32 bits.
    for (const char* size : {"800", "800x", "0x0", "-800x600", "800x600x2", "99999999999x600"})
        expectRefused({"--size", size}, "--size");
    for (const char* seed : {"-1", "1.5", "many", "99999999999999999999999"})
        expectRefused({"--seed", seed}, "--seed");
    // Called directly because `expectRefused` would add a save folder, and here there must be
    // none.
    EXPECT_THROW(CommandLine::parse({"--opening", "legacy"}), BadInput) << "it would wipe the player's own save";
    expectRefused({"--opening", "outro"}, "outro");
    expectRefused({"--save-dir", folder.write("file", "")}, "not a folder");
    expectRefused({"--config", folder.path / "missing.json"}, "missing.json: cannot be read");
    // A folder exists but cannot be read as a file, so it is refused like a missing one.
    expectRefused({"--config", folder.path}, "cannot be read");
}

TEST_F(CommandLineTest, ABadSettingIsNamedInOneLine) {
    const std::pair<const char*, const char*> files[] = {
        {"", "not JSON"},
        {"{\n\"links\": \n", "line 3"},
        {"[]", "must be an object"},
        {R"({"lnks": {}})", "\"lnks\""},
        {R"({"links": 3})", "\"links\" must be an object"},
        {R"({"links": {"rate": 3}})", "links.rate"},
        {R"({"links": {"rate": "file:///etc/passwd"}})", "links.rate"},
    };
    for (const auto& [text, naming] : files)
        expectRefused({"--config", folder.write("bad.json", text)}, naming);
}

} // namespace
} // namespace pantry
