#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <unistd.h>

namespace pantry {
namespace {

struct Outcome {
    int status = -1;
    std::string said;
};

Outcome runShell(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return outcome;
    std::array<char, 256> chunk{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        outcome.said.append(chunk.data(), read);
    outcome.status = WEXITSTATUS(pclose(pipe));
    return outcome;
}

// Set-up as a user who may not install packages: one line that says what to run, for ./play, ./check and the web
// build at once, so that whichever comes first, the others ask for nothing more. That takes npm too where node comes
// without it, as Debian 12's does, and not where node brings its own, which the package would clash with.
TEST(SetUp, AUserWhoMayNotInstallIsToldInOneLineWhatToRunAsRoot) {
    if (geteuid() != 0 || runShell("command -v setpriv").status != 0)
        GTEST_SKIP() << "needs root, to become another user";
    const TemporaryFolder folder;
    const auto script = [&](const std::string& name, const std::string& text) {
        folder.write(name, "#!/bin/sh\n" + text);
        std::filesystem::permissions(folder.path / name, std::filesystem::perms::all);
    };
    std::filesystem::copy_file(std::filesystem::path(PANTRY_SOURCE_FOLDER) / "tools/setup.sh",
                               folder.path / "setup.sh");
    folder.write("packages.txt", "# Ours\nno-such-package-of-ours # and a note\nbash\n\n[check]\nanother-missing-one\n"
                                 "[web]\nfor-the-web-build\n");
    for (const char* each : {"no-sudo", "refusing-sudo", "own-npm", "fresh"})
        std::filesystem::create_directory(folder.path / each);
    // As sudo answers a user who needs a password, or is not in the sudoers file, when there is no terminal.
    script("refusing-sudo/sudo", "echo 'sudo: a password is required' >&2\nexit 1\n");
    script("own-npm/npm", "");
    // A fresh system, with nothing but bash installed, whose nodejs would come without npm.
    for (const char* tool : {"bash", "awk", "sed"}) {
        std::string found = runShell(std::string("command -v ") + tool).said;
        found.erase(found.find_last_not_of('\n') + 1);
        std::filesystem::create_symlink(std::filesystem::canonical(found), folder.path / "fresh" / tool);
    }
    script("fresh/dpkg-query", "case \"$*\" in *Status*' bash') echo installed ;; *) exit 1 ;; esac\n");
    script("fresh/apt-cache", "printf 'Package: nodejs\\nVersion: 18.19.0+dfsg-6~deb12u2\\nDepends: libnode108\\n'\n");
    std::filesystem::permissions(folder.path, std::filesystem::perms::all, std::filesystem::perm_options::add);

    const std::string line = "Missing packages, and this user may not install them: as root, run apt-get update && "
                             "apt-get install -y --no-install-recommends no-such-package-of-ours another-missing-one "
                             "for-the-web-build";
    const struct {
        std::string path;
        std::string said;
    } machines[] = {{"own-npm:/usr/bin:/bin", line + "\n"}, {"fresh", line + " npm\n"}};
    for (const auto& machine : machines)
        for (const std::string sudo : {"no-sudo", "refusing-sudo"})
            for (const std::string command :
                 {"install_packages", "install_packages web", "install_packages check web"}) {
                const std::string path =
                    folder.path.string() + "/" + sudo + ":" + folder.path.string() + "/" + machine.path;
                const Outcome outcome =
                    runShell("cd " + folder.path.string() +
                             " && setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH=" + path +
                             " HOME=/tmp bash -c 'set -euo pipefail; source ./setup.sh; " + command +
                             "; echo installed' </dev/null");
                EXPECT_NE(outcome.status, 0) << machine.path << ", " << sudo << ", " << command;
                EXPECT_EQ(outcome.said, machine.said) << machine.path << ", " << sudo << ", " << command;
            }
}

} // namespace
} // namespace pantry
