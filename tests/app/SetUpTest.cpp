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

// Set-up as a user who may not install packages, on a machine with no sudo: one line that says what to run.
TEST(SetUp, WithoutSudoAnOrdinaryUserIsToldInOneLineWhatToRun) {
    if (geteuid() != 0 || runShell("command -v setpriv").status != 0)
        GTEST_SKIP() << "needs root, to become another user";
    if (runShell("PATH=/usr/bin:/bin command -v sudo").status == 0)
        GTEST_SKIP() << "this machine has sudo";
    const TemporaryFolder folder;
    std::filesystem::copy_file(std::filesystem::path(PANTRY_SOURCE_FOLDER) / "tools/setup.sh",
                               folder.path / "setup.sh");
    folder.write("packages.txt", "no-such-package-of-ours\n[check]\nanother-missing-one\n");
    std::filesystem::permissions(folder.path, std::filesystem::perms::all);

    const Outcome outcome =
        runShell("cd " + folder.path.string() +
                 " && setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH=/usr/bin:/bin HOME=/tmp"
                 " bash -c 'set -euo pipefail; source ./setup.sh; install_packages; echo installed'");
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.said, "Missing packages, and no sudo to install them: as root, run apt-get install "
                            "no-such-package-of-ours\n");
}

} // namespace
} // namespace pantry
