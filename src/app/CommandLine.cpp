/*
 * Turns the program's arguments into `ApplicationOptions`, or into a reply to print. The parser
 * first collects the values as plain strings; once it has succeeded, the helpers check and convert
 * them, so that a bad value becomes a `BadInput` quoting the text at fault. Paths are settled
 * before the configuration, because without `--config` the file is looked for among them.
 */
#include "app/CommandLine.h"

#include "Version.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <random>

namespace pantry {
namespace {

constexpr glm::ivec2 smallestSize{320, 240};
constexpr glm::ivec2 largestSize{7680, 4320};

template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12a" is refused although it begins with a number.
    // Overflow and an empty text come back as errors.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::uint64_t parseSeed(std::string_view text) {
    if (const auto seed = wholeNumber<std::uint64_t>(text))
        return *seed;
    throw BadInput(fmt::format("--seed: \"{}\" is not a whole number of 0 or more", text));
}

Paths pathsIn(const std::string& folder) {
    std::error_code ignored;
    // A folder that does not exist yet is accepted; only an empty name or something there that is
    // not a folder is refused.
    if (folder.empty() || (std::filesystem::exists(folder, ignored) && !std::filesystem::is_directory(folder, ignored)))
        throw BadInput(fmt::format("--save-dir: \"{}\" is not a folder", folder));
    return Paths::allIn(folder);
}

Developer::Opening parseOpening(std::string_view text) {
    using enum Developer::Opening;
    constexpr std::pair<std::string_view, Developer::Opening> openings[] = {
        {"intro", IntroCutscene}, {"ride", RideToShop}, {"other-platform", OtherPlatform}, {"legacy", LegacyTutorial}};
    for (const auto& [name, opening] : openings)
        if (name == text)
            return opening;
    throw BadInput(fmt::format("--opening: \"{}\" is not intro, ride, other-platform or legacy", text));
}

Configuration usualConfiguration(const Paths& paths) {
    std::error_code ignored;
    const std::filesystem::path file = paths.configuration / Configuration::fileName;
    // The usual file may be missing, which gives the defaults. A file named by `--config` goes
    // straight to `read`, which throws if it is missing.
    return std::filesystem::exists(file, ignored) ? Configuration::read(file) : Configuration{};
}

} // namespace

glm::ivec2 parseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        // A part that is not a number becomes 0, which the range check below refuses. "1280x720x2"
        // is split at the first x, and its second part, "720x2", fails this way.
        const glm::ivec2 size{wholeNumber<int>(text.substr(0, cross)).value_or(0),
                              wholeNumber<int>(text.substr(cross + 1)).value_or(0)};
        // A size equals its clamped self only if both sides are in range: 8000x600 clamps to
        // 7680x600 and is refused.
        if (size == glm::clamp(size, smallestSize, largestSize))
            return size;
    }
    throw BadInput(fmt::format("--size: \"{}\" is not a size from {}x{} to {}x{}", text, smallestSize.x, smallestSize.y,
                               largestSize.x, largestSize.y));
}

CommandLine CommandLine::parse(std::vector<std::string> arguments) {
    CommandLine result{.options = {.display = Display::Window, .sound = AudioOutput::Speakers}};
    ApplicationOptions& options = result.options;
    std::string folder, file, size, seed, opening;

    CLI::App parser("Pedal & Pantry: stock a corner shop, serve at the till, deliver by bicycle.", "pantry");
    parser.add_option("--save-dir", folder, "Keep the save, configuration and logs in one folder")->type_name("DIR");
    parser.add_option("--config", file, "Read this configuration file")->type_name("FILE");
    parser.add_option("--size", size, "Size of the window (1280x720)")->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--seed", seed, "Make the random draws repeatable")->type_name("N");
    parser.add_flag("--developer", options.developer, "Switch on the developer's keys");
    // An opening may wipe the save, so the folder has to be named along with it.
    parser.add_option("--opening", opening, "Begin with intro, ride, other-platform or legacy; may wipe the save")
        ->type_name("NAME")
        ->needs("--save-dir");
    parser.add_flag("--verbose", result.verbose, "Print the whole log");
    parser.set_version_flag("--version", "Pedal & Pantry " PANTRY_VERSION);
    // Help and version arrive as exceptions derived from `ParseError`, so they are caught ahead of
    // it.
    try {
        std::ranges::reverse(arguments); // The parser takes them from the back.
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        return {.reply = parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return {.reply = fmt::format("{}\n", version.what())};
    } catch (const CLI::ParseError& error) {
        throw BadInput(fmt::format("{} (try --help)", error.what()));
    }

    // `count` tells an option that was left out from one given a bad value, so the latter is
    // refused instead of falling back to the default.
    options.size = parser.count("--size") ? parseSize(size) : options.size;
    options.seed = parser.count("--seed") ? parseSeed(seed) : std::random_device()();
    options.opening = parser.count("--opening") ? parseOpening(opening) : options.opening;
    options.paths = parser.count("--save-dir") ? pathsIn(folder) : Paths::standard();
    options.configuration = parser.count("--config") ? Configuration::read(file) : usualConfiguration(options.paths);
    return result;
}

} // namespace pantry
