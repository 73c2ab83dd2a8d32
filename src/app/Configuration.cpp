/*
 * Reads the configuration from JSON into links and online settings. `read` loads a file and passes
 * its text to `parse`, which hands each section to its own reader and accepts a section that is
 * left out. Messages gain detail on the way up: the readers name the setting, and `read` puts the
 * file in front.
 */
#include "app/Configuration.h"

#include "engine/device/Device.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace pantry {
namespace {

using Json = nlohmann::json;

/// A misspelt setting would otherwise be ignored without a word.
void requireSection(const Json& section, std::string_view name, std::initializer_list<std::string_view> known) {
    if (!section.is_object())
        throw BadInput(fmt::format("{} must be an object", name));
    for (const auto& entry : section.items())
        if (std::ranges::find(known, entry.key()) == known.end())
            throw BadInput(fmt::format("{} has no setting {}", name, Json(entry.key()).dump()));
}

std::string readLink(const Json& section, const char* key) {
    // Fetched as JSON, not as a string, so that a value of the wrong type, such as 5, reaches the
    // message below instead of raising the library's own type error.
    const Json link = section.value(key, Json(""));
    if (link.is_string())
        if (auto address = link.get<std::string>(); address.empty() || Device::isWebAddress(address))
            return address;
    throw BadInput(fmt::format("links.{} must be an http or https address", key));
}

Links readLinks(const Json& section) {
    requireSection(section, "\"links\"", {"privacy", "rate", "moreGames"});
    return {readLink(section, "privacy"), readLink(section, "rate"), readLink(section, "moreGames")};
}

OnlineSettings readOnline(const Json& section) {
    try {
        return OnlineSettings::fromJson(section);
    } catch (const std::runtime_error& error) {
        throw BadInput(error.what());
    }
}

Json parseJson(std::string_view text) {
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The library's message opens with a tag in square brackets. What follows the bracket
        // starts with a space, so the format has none after its colon. Without a bracket, `npos +
        // 1` wraps to 0 and the whole message is kept.
        const std::string_view reason = error.what();
        throw BadInput(fmt::format("not JSON:{}", reason.substr(reason.find(']') + 1)));
    }
}

} // namespace

Configuration Configuration::parse(std::string_view json) {
    const Json root = parseJson(json);
    requireSection(root, "the configuration", {"links", "online"});
    return {.links = readLinks(root.value("links", Json::object())),
            .online = readOnline(root.value("online", Json::object()))};
}

Configuration Configuration::read(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file);
    // On some systems a folder opens as a stream without an error, so it is ruled out separately.
    if (!stream || std::filesystem::is_directory(file, ignored))
        throw BadInput(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return parse(text.str());
    } catch (const BadInput& error) {
        throw BadInput(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace pantry
