#pragma once

#include "app/Application.h"

namespace pantry {

/// What the command line asks for, with the configuration file read in.
struct CommandLine {
    ApplicationOptions options;
    bool verbose = false;
    /// The help or the version: print it instead of playing.
    std::string reply;

    /// The arguments leave out the program's name. Throws `BadInput`.
    static CommandLine parse(std::vector<std::string> arguments);
};

/// From "1280x720". Throws `BadInput`.
glm::ivec2 parseSize(std::string_view text);

} // namespace pantry
