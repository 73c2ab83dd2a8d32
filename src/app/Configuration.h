#pragma once

#include "game/state/Links.h"
#include "online/OnlineSettings.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace pantry {

/// A mistake in the options or the configuration file. `what()` is one line for the player.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the configuration file holds. All of it is optional; docs/config.example.json explains every setting.
struct Configuration {
    Links links;
    OnlineSettings online;

    static constexpr const char* fileName = "config.json";

    /// Both throw `BadInput`, naming the setting at fault.
    static Configuration parse(std::string_view json);
    static Configuration read(const std::filesystem::path& file);
};

} // namespace pantry
