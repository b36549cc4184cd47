// glyphkiln under valgrind's memcheck: no invalid read or write, no use of an
// uninitialised value, and no memory of its own left unfreed, on the heaviest
// job and on one that takes every other path (solid glyphs, styles, grid).
#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/run_folder.h"
#include "tests/support/sanitizers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Memcheck, RunsFindNoMemoryError)
{
    if (built_with_address_sanitizer) {
        GTEST_SKIP() << "valgrind cannot run an AddressSanitizer build";
    }
    const std::vector<std::vector<std::string>> jobs = {
        {"150", "2048", "-ext-charset", "-bmp"},
        {"40", "512", "-solid", "-b", "-i", "-u", "-grid", "-bmp"},
    };
    for (const std::vector<std::string>& job : jobs) {
        const RunFolder folder;
        // Leaks count when nothing points to the block any more (definite) or
        // only a leaked block does (indirect); memory that is still reachable
        // at exit belongs to the libraries' own lifetime, not to a leak.
        std::vector<std::string> arguments = {
            "--error-exitcode=1", "--leak-check=full", "--show-leak-kinds=definite,indirect",
            "--errors-for-leak-kinds=definite,indirect", "--quiet", GLYPHKILN_BINARY,
            folder.file("font.ttf")};
        arguments.insert(arguments.end(), job.begin(), job.end());
        const ProcessResult result = run_process(GLYPHKILN_VALGRIND, arguments);
        const std::string name = job[0] + " points, texture " + job[1];
        EXPECT_EQ(result.exit_status, 0) << name << "\n" << result.stderr_text;
        EXPECT_EQ(result.stdout_text, "") << name;
        EXPECT_TRUE(file_exists(folder.gkf())) << name;
        EXPECT_TRUE(file_exists(folder.bmp())) << name;
    }
}

}  // namespace
