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
// build at once, so that whichever comes first, the others ask for nothing more.
TEST(SetUp, AUserWhoMayNotInstallIsToldInOneLineWhatToRunAsRoot) {
    if (geteuid() != 0 || runShell("command -v setpriv").status != 0)
        GTEST_SKIP() << "needs root, to become another user";
    const TemporaryFolder folder;
    std::filesystem::copy_file(std::filesystem::path(PANTRY_SOURCE_FOLDER) / "tools/setup.sh",
                               folder.path / "setup.sh");
    folder.write("packages.txt", "# Ours\nno-such-package-of-ours # and a note\nbash\n\n[check]\nanother-missing-one\n"
                                 "[web]\nfor-the-web-build\n");
    std::filesystem::create_directory(folder.path / "no-sudo"); // Unless the machine has a sudo of its own.
    std::filesystem::create_directory(folder.path / "refusing-sudo");
    // As sudo answers a user who needs a password, or is not in the sudoers file, when there is no terminal.
    folder.write("refusing-sudo/sudo", "#!/bin/sh\necho 'sudo: a password is required' >&2\nexit 1\n");
    std::filesystem::permissions(folder.path, std::filesystem::perms::all, std::filesystem::perm_options::add);
    std::filesystem::permissions(folder.path / "refusing-sudo/sudo", std::filesystem::perms::all);

    for (const std::string sudo : {"no-sudo", "refusing-sudo"})
        for (const std::string command : {"install_packages", "install_packages web", "install_packages check web"}) {
            const std::string path = folder.path.string() + "/" + sudo + ":/usr/bin:/bin";
            const Outcome outcome =
                runShell("cd " + folder.path.string() +
                         " && setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH=" + path +
                         " HOME=/tmp bash -c 'set -euo pipefail; source ./setup.sh; " + command +
                         "; echo installed' </dev/null");
            EXPECT_NE(outcome.status, 0) << sudo << ", " << command;
            EXPECT_EQ(outcome.said, "Missing packages, and this user may not install them: as root, run apt-get update "
                                    "&& apt-get install -y --no-install-recommends no-such-package-of-ours "
                                    "another-missing-one for-the-web-build\n")
                << sudo << ", " << command;
        }
}

} // namespace
} // namespace pantry
