// How both programs treat the paths they write: whatever stands at a path is
// replaced whole or left exactly as it was, after failures, size limits,
// signals and runs racing each other, and no output ever replaces its input.
#include "tests/support/files.h"
#include "tests/support/immutable_file.h"
#include "tests/support/process.h"
#include "tests/support/sample_font_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One output of one program, and the run that writes it. The run's folder
// holds only its input and its outputs.
struct OutputUnderTest {
    const char* name;
    std::string output;                    // the output's file name
    std::vector<std::string> all_entries;  // the folder's names after any run
    bool glyphkiln;                        // else gkf
    std::string refusal_line;              // what a run that cannot write it prints
};

const std::vector<std::string> glyphkiln_arguments{"font.ttf", "12", "128", "-bmp"};
const std::vector<std::string> gkf_arguments{"texture", "sample.gkf", "out.png"};

const OutputUnderTest outputs_under_test[] = {
    {"FontFile", "font.gkf", {"font.bmp", "font.gkf", "font.ttf"}, true, "Error saving .gkf file\n"},
    {"Image", "font.bmp", {"font.bmp", "font.gkf", "font.ttf"}, true, "Error saving .bmp file\n"},
    {"GkfTexture", "out.png", {"out.png", "sample.gkf"}, false, "gkf: cannot create out.png: "},
};

void put_input(const OutputUnderTest& tested, const TempDir& folder)
{
    if (tested.glyphkiln) {
        copy_file_to(test_font(), folder.file("font.ttf"));
    } else {
        ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    }
}

ProcessResult run_writer(const OutputUnderTest& tested, const TempDir& folder)
{
    // A run that waits on a FIFO at its path would never end.
    ProcessOptions options = in_folder(folder.path());
    options.time_limit = 120;
    return tested.glyphkiln ? run_glyphkiln(glyphkiln_arguments, options)
                            : run_gkf(gkf_arguments, options);
}

// What a run in an empty folder writes: the bytes every replaced path must hold.
const Bytes& fresh_output(const OutputUnderTest& tested)
{
    static std::map<std::string, Bytes> written;
    Bytes& bytes = written[tested.name];
    if (bytes.empty()) {
        const TempDir folder;
        put_input(tested, folder);
        const ProcessResult result = run_writer(tested, folder);
        EXPECT_EQ(result.exit_status, 0) << result.stdout_text << result.stderr_text;
        bytes = read_binary_file(folder.file(tested.output));
        EXPECT_FALSE(bytes.empty());
    }
    return bytes;
}

// Something that can stand at the output path before the run. Whatever it
// leads to lives in `elsewhere`, so that the output's folder holds nothing more.
struct PathOccupant {
    const char* name;
    bool (*make)(const std::string& path, const TempDir& elsewhere);
    bool replaced;             // else refused, and left as it was
    const char* gkf_reason;    // the reason gkf gives when it refuses
};

const std::string precious = "another file, not to be written through\n";

bool write_text_file(const std::string& path, const std::string& text)
{
    return write_binary_file(path, Bytes(text.begin(), text.end()));
}

const PathOccupant path_occupants[] = {
    {"Nothing", [](const std::string&, const TempDir&) { return true; }, true, ""},
    {"LongerFile",
     [](const std::string& path, const TempDir&) { return write_filler_file(path, 1 << 20); },
     true, ""},
    {"LinkToAFile",
     [](const std::string& path, const TempDir& elsewhere) {
         return write_text_file(elsewhere.file("target"), precious) &&
                symlink(elsewhere.file("target").c_str(), path.c_str()) == 0;
     },
     true, ""},
    {"DanglingLink",
     [](const std::string& path, const TempDir& elsewhere) {
         return symlink(elsewhere.file("missing/file").c_str(), path.c_str()) == 0;
     },
     true, ""},
    {"Fifo", [](const std::string& path, const TempDir&) { return mkfifo(path.c_str(), 0644) == 0; },
     true, ""},
    {"Directory",
     [](const std::string& path, const TempDir&) { return mkdir(path.c_str(), 0755) == 0; }, false,
     "Is a directory"},
    {"Device",
     [](const std::string& path, const TempDir&) {
         return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;   // like /dev/null
     },
     false, "it is a device, not a file"},
    {"LinkToAFullDevice",
     [](const std::string& path, const TempDir&) { return symlink("/dev/full", path.c_str()) == 0; },
     false, "it is a link to a folder, device, pipe or socket, not to a file"},
    // What /dev/stdout is: the run's standard output, a file here, is not replaced.
    {"LinkIntoProc",
     [](const std::string& path, const TempDir&) {
         return symlink("/proc/self/fd/1", path.c_str()) == 0;
     },
     false, "it is a link into /proc"},
    // Links judged by where they lead, not by their text: a relative one, up
    // past the root and down into /proc, to a file there ...
    {"RelativeLinkIntoProc",
     [](const std::string& path, const TempDir&) {
         return symlink("../../../../../../../proc/self/environ", path.c_str()) == 0;
     },
     false, "it is a link into /proc"},
    // ... and a chain whose second link leads there.
    {"ChainIntoProc",
     [](const std::string& path, const TempDir& elsewhere) {
         return symlink("/proc/self/fd/1", elsewhere.file("l2").c_str()) == 0 &&
                symlink(elsewhere.file("l2").c_str(), path.c_str()) == 0;
     },
     false, "it is a link into /proc"},
    {"LinkToAFolder",
     [](const std::string& path, const TempDir& elsewhere) {
         return symlink(elsewhere.path().c_str(), path.c_str()) == 0;
     },
     false, "it is a link to a folder, device, pipe or socket, not to a file"},
};

// The type bits and, for a link, the target: what must not change at a refused path.
std::string path_identity(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        return "nothing";
    }
    std::string identity = std::to_string(status.st_mode & S_IFMT) + " " +
                           std::to_string(status.st_ino) + " " + std::to_string(status.st_rdev);
    if (S_ISLNK(status.st_mode)) {
        std::vector<char> target(4096);
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        identity += " -> " + std::string(target.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    }
    return identity;
}

void PrintTo(const OutputUnderTest& tested, std::ostream* stream)
{
    *stream << tested.name;
}

void PrintTo(const PathOccupant& occupant, std::ostream* stream)
{
    *stream << occupant.name;
}

class OutputPaths
    : public testing::TestWithParam<std::tuple<OutputUnderTest, PathOccupant>> {};

TEST_P(OutputPaths, HoldTheWholeNewFileOrWhatTheyHeld)
{
    const OutputUnderTest& tested = std::get<0>(GetParam());
    const PathOccupant& occupant = std::get<1>(GetParam());
    const Bytes& fresh = fresh_output(tested);

    const TempDir folder;
    const TempDir elsewhere;
    ASSERT_NO_FATAL_FAILURE(put_input(tested, folder));
    const std::string path = folder.file(tested.output);
    if (!occupant.make(path, elsewhere)) {
        GTEST_SKIP() << "cannot make this occupant here (mknod needs root)";
    }
    const std::string before = path_identity(path);

    const ProcessResult result = run_writer(tested, folder);
    if (occupant.replaced) {
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.stdout_text + result.stderr_text, "");
        // Only a regular file is read: opening a FIFO left there would wait.
        ASSERT_TRUE(regular_file_at(path));
        EXPECT_TRUE(read_binary_file(path) == fresh) << "not the whole new file";
    } else {
        EXPECT_EQ(result.exit_status, 1);
        if (tested.glyphkiln) {
            EXPECT_EQ(result.stdout_text, tested.refusal_line);
        } else {
            EXPECT_EQ(result.stderr_text, tested.refusal_line + occupant.gkf_reason + "\n");
        }
        EXPECT_EQ(path_identity(path), before);
    }
    EXPECT_EQ(folder_entries(folder.path()), tested.all_entries) << "a stray or missing file";
    if (file_exists(elsewhere.file("target"))) {
        EXPECT_EQ(read_text_file(elsewhere.file("target")), precious) << "written through the link";
    }
}

std::string output_path_case_name(
    const testing::TestParamInfo<std::tuple<OutputUnderTest, PathOccupant>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Occupants, OutputPaths,
                         testing::Combine(testing::ValuesIn(outputs_under_test),
                                          testing::ValuesIn(path_occupants)),
                         output_path_case_name);

// Every file of `folder` with its bytes.
std::map<std::string, Bytes> folder_contents(const TempDir& folder)
{
    std::map<std::string, Bytes> contents;
    for (const std::string& name : folder_entries(folder.path())) {
        contents[name] = read_binary_file(folder.file(name));
    }
    return contents;
}

// A file-size limit (ulimit -f) makes writing fail rather than killing the
// run: the run says so, and every file it would have replaced stays as it was.
TEST(FileSizeLimit, FailsTheRunAndKeepsEveryOldOutput)
{
    const TempDir folder;
    copy_file_to(test_font(), folder.file("font.ttf"));
    // The export's page and descriptor as they come out, to pick a limit that
    // lets the page through and stops the descriptor.
    long page_size = 0;
    long descriptor_size = 0;
    {
        const TempDir scratch;
        copy_file_to(test_font(), scratch.file("font.ttf"));
        ASSERT_EQ(run_glyphkiln({"font.ttf", "11", "128", "-solid", "-bmp"}, in_folder(scratch.path()))
                      .exit_status, 0);
        ASSERT_EQ(run_gkf({"export", "font.gkf", "page.fnt"}, in_folder(scratch.path())).exit_status, 0);
        page_size = static_cast<long>(read_binary_file(scratch.file("page.png")).size());
        descriptor_size = static_cast<long>(read_binary_file(scratch.file("page.fnt")).size());
        ASSERT_LT(page_size + 100, descriptor_size);
        copy_file_to(scratch.file("font.gkf"), folder.file("font.gkf"));
        copy_file_to(scratch.file("font.bmp"), folder.file("font.bmp"));
    }
    ASSERT_TRUE(write_text_file(folder.file("out.png"), "an older texture\n"));
    ASSERT_TRUE(write_text_file(folder.file("page.png"), "an older page\n"));
    ASSERT_TRUE(write_text_file(folder.file("page.fnt"), "an older descriptor\n"));
    const std::map<std::string, Bytes> before = folder_contents(folder);

    struct LimitedRun {
        bool glyphkiln;
        std::vector<std::string> arguments;
        long limit;
        std::string stdout_text;
        std::string stderr_text;
    };
    const LimitedRun runs[] = {
        {true, {"font.ttf", "12", "128", "-bmp"}, 4096,
         "Error saving .gkf file\nError saving .bmp file\n", ""},
        {false, {"texture", "font.gkf", "out.png"}, 1024, "",
         "gkf: cannot write out.png: File too large\n"},
        {false, {"export", "font.gkf", "page.fnt"}, 1024, "",
         "gkf: cannot write page.png: File too large\n"},
        // The page fits, its descriptor does not: neither replaces its path.
        {false, {"export", "font.gkf", "page.fnt"}, page_size + 50, "",
         "gkf: cannot write page.fnt: File too large\n"},
    };
    for (const LimitedRun& run : runs) {
        ProcessOptions options = in_folder(folder.path());
        options.file_size_limit = run.limit;
        const ProcessResult result = run.glyphkiln ? run_glyphkiln(run.arguments, options)
                                                   : run_gkf(run.arguments, options);
        const std::string described = run.arguments[0] + " " + run.arguments[1] + ", limit " +
                                      std::to_string(run.limit);
        EXPECT_EQ(result.exit_status, 1) << described;
        EXPECT_EQ(result.stdout_text, run.stdout_text) << described;
        EXPECT_EQ(result.stderr_text, run.stderr_text) << described;
        EXPECT_TRUE(folder_contents(folder) == before) << described << ": an old file changed";
    }
}

// Three runs writing the same outputs at once: each ends well, and each
// output is whole, the very file one of the runs wrote (the .gkf and the
// .bmp may come from different runs).
TEST(RacingRuns, EachLeaveWholeFiles)
{
    const std::vector<std::string> point_sizes{"148", "149", "150"};
    std::vector<Bytes> font_files;
    std::vector<Bytes> images;
    for (const std::string& points : point_sizes) {
        const TempDir folder;
        copy_file_to(test_font(), folder.file("font.ttf"));
        ASSERT_EQ(run_glyphkiln({"font.ttf", points, "2048", "-bmp"}, in_folder(folder.path()))
                      .exit_status, 0);
        font_files.push_back(read_binary_file(folder.file("font.gkf")));
        images.push_back(read_binary_file(folder.file("font.bmp")));
    }
    const auto one_of = [](const std::vector<Bytes>& candidates, const Bytes& bytes) {
        return std::find(candidates.begin(), candidates.end(), bytes) != candidates.end();
    };

    for (int trial = 0; trial < 4; ++trial) {
        const TempDir folder;
        copy_file_to(test_font(), folder.file("font.ttf"));
        std::vector<StartedProcess> runs;
        runs.reserve(point_sizes.size());
        for (const std::string& points : point_sizes) {
            runs.push_back(start_process(GLYPHKILN_BINARY, {"font.ttf", points, "2048", "-bmp"},
                                         in_folder(folder.path())));
        }
        for (StartedProcess& run : runs) {
            const ProcessResult result = wait_for_process(run);
            EXPECT_EQ(result.exit_status, 0) << "trial " << trial;
            EXPECT_EQ(result.stdout_text, "") << "trial " << trial;
        }
        EXPECT_TRUE(one_of(font_files, read_binary_file(folder.file("font.gkf")))) << "trial " << trial;
        EXPECT_TRUE(one_of(images, read_binary_file(folder.file("font.bmp")))) << "trial " << trial;
        EXPECT_EQ(folder_entries(folder.path()),
                  (std::vector<std::string>{"font.bmp", "font.gkf", "font.ttf"}))
            << "trial " << trial;
    }
}

// Runs `program` with `arguments` in a fresh folder that `prepare` fills,
// once for each of `signals` and each of `moments` moments spread over
// `run_time`: the run is sent the signal at that moment (at the first, before
// it can have done anything), and `check` then looks at the folder,
// `described` naming the case.
void interrupt_at_moments(
    const std::string& program, const std::vector<std::string>& arguments,
    std::chrono::duration<double> run_time, const std::vector<int>& signals, int moments,
    const std::function<void(const TempDir& folder)>& prepare,
    const std::function<void(const TempDir& folder, const std::string& described)>& check)
{
    for (const int signal_number : signals) {
        for (int moment = 0; moment < moments; ++moment) {
            const std::string described = std::string(strsignal(signal_number)) + " at " +
                                          std::to_string(moment) + "/" + std::to_string(moments);
            const TempDir folder;
            prepare(folder);
            StartedProcess run = start_process(program, arguments, in_folder(folder.path()));
            std::this_thread::sleep_for(run_time * moment / moments);
            kill(run.pid, signal_number);
            const ProcessResult result = wait_for_process(run);
            if (moment == 0) {
                EXPECT_EQ(result.end_signal, signal_number) << described;
            }
            EXPECT_TRUE(result.end_signal == signal_number || result.exit_status == 0) << described;
            check(folder, described);
        }
    }
}

// A heavy run ended by a signal at moments spread over its length, with older
// outputs at its paths: each path holds the old file or the whole new one,
// and nothing else is left in the folder.
TEST(InterruptedRuns, LeaveTheOldOrTheNewFileAndNothingElse)
{
    const std::vector<std::string> heavy{"font.ttf", "150", "2048", "-ext-charset", "-bmp", "-b"};
    Bytes old_font_file;
    Bytes old_image;
    Bytes new_font_file;
    Bytes new_image;
    std::chrono::duration<double> run_time{};
    {
        const TempDir folder;
        copy_file_to(test_font(), folder.file("font.ttf"));
        ASSERT_EQ(run_glyphkiln({"font.ttf", "12", "128", "-bmp"}, in_folder(folder.path())).exit_status, 0);
        old_font_file = read_binary_file(folder.file("font.gkf"));
        old_image = read_binary_file(folder.file("font.bmp"));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(run_glyphkiln(heavy, in_folder(folder.path())).exit_status, 0);
        run_time = std::chrono::steady_clock::now() - start;
        new_font_file = read_binary_file(folder.file("font.gkf"));
        new_image = read_binary_file(folder.file("font.bmp"));
    }

    interrupt_at_moments(
        GLYPHKILN_BINARY, heavy, run_time, {SIGKILL, SIGTERM, SIGINT}, 6,
        [&](const TempDir& folder) {
            copy_file_to(test_font(), folder.file("font.ttf"));
            ASSERT_TRUE(write_binary_file(folder.file("font.gkf"), old_font_file));
            ASSERT_TRUE(write_binary_file(folder.file("font.bmp"), old_image));
        },
        [&](const TempDir& folder, const std::string& described) {
            const Bytes font_file = read_binary_file(folder.file("font.gkf"));
            const Bytes image = read_binary_file(folder.file("font.bmp"));
            EXPECT_TRUE(font_file == old_font_file || font_file == new_font_file) << described;
            EXPECT_TRUE(image == old_image || image == new_image) << described;
            EXPECT_EQ(folder_entries(folder.path()),
                      (std::vector<std::string>{"font.bmp", "font.gkf", "font.ttf"}))
                << described;
        });
}

// gkf export ended by a signal at moments spread over its run, with an older
// page and descriptor at its paths: both paths hold their old files or both
// their new ones, and nothing else is left in the folder.
TEST(InterruptedRuns, LeaveAnExportsOldPairOrItsNewPair)
{
    struct Pair {
        Bytes page;
        Bytes descriptor;
        bool operator==(const Pair& other) const
        {
            return page == other.page && descriptor == other.descriptor;
        }
    };
    const Pair old_pair{{'o', 'l', 'd', ' ', 'p', 'a', 'g', 'e'}, {'o', 'l', 'd', ' ', 'f', 'n', 't'}};
    const TempDir scratch;
    copy_file_to(test_font(), scratch.file("font.ttf"));
    ASSERT_EQ(run_glyphkiln({"font.ttf", "150", "2048", "-ext-charset"}, in_folder(scratch.path()))
                  .exit_status, 0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run_gkf({"export", "font.gkf", "out.fnt"}, in_folder(scratch.path())).exit_status, 0);
    const std::chrono::duration<double> run_time = std::chrono::steady_clock::now() - start;
    const Pair new_pair{read_binary_file(scratch.file("out.png")), read_binary_file(scratch.file("out.fnt"))};

    interrupt_at_moments(
        GKF_BINARY, {"export", "font.gkf", "out.fnt"}, run_time, {SIGTERM, SIGHUP}, 6,
        [&](const TempDir& folder) {
            copy_file_to(scratch.file("font.gkf"), folder.file("font.gkf"));
            ASSERT_TRUE(write_binary_file(folder.file("out.png"), old_pair.page));
            ASSERT_TRUE(write_binary_file(folder.file("out.fnt"), old_pair.descriptor));
        },
        [&](const TempDir& folder, const std::string& described) {
            const Pair pair{read_binary_file(folder.file("out.png")), read_binary_file(folder.file("out.fnt"))};
            EXPECT_TRUE(pair == old_pair || pair == new_pair) << described;
            EXPECT_EQ(folder_entries(folder.path()),
                      (std::vector<std::string>{"font.gkf", "out.fnt", "out.png"}))
                << described;
        });
}

// The export's descriptor cannot replace its path (immutable, as another
// user's file in a sticky folder would be): the page does not change either,
// whether an older page stood there or nothing did.
TEST(ExportPair, NeitherPathChangesWhenTheDescriptorCannotBeReplaced)
{
    for (const bool old_page : {true, false}) {
        const TempDir folder;
        ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
        ASSERT_TRUE(write_text_file(folder.file("out.fnt"), "an older descriptor\n"));
        if (old_page) {
            ASSERT_TRUE(write_text_file(folder.file("out.png"), "an older page\n"));
        }
        const std::map<std::string, Bytes> before = folder_contents(folder);
        const ImmutableFile immutable(folder.file("out.fnt"));
        if (!immutable.made()) {
            GTEST_SKIP() << immutable.why();
        }
        const ProcessResult result = run_gkf({"export", "sample.gkf", "out.fnt"}, in_folder(folder.path()));
        const std::string described = old_page ? "an older page" : "no page";
        EXPECT_EQ(result.exit_status, 1) << described;
        EXPECT_EQ(result.stderr_text, "gkf: cannot write out.fnt: Operation not permitted\n") << described;
        EXPECT_TRUE(folder_contents(folder) == before) << described;
    }
}

// An output that names the input (the same file, however reached) is not
// written, and the input stays as it was; glyphkiln still makes its other output.
TEST(OutputIsInput, IsRefusedAndTheInputStays)
{
    struct SameFileCase {
        const char* name;
        std::string input;                  // the input's name in the folder
        std::string other_name;             // a second name made for it, hard or soft
        std::vector<std::string> arguments;
        std::string message;                // glyphkiln's standard output, or gkf's standard error
        std::string other_output;           // what must still be written, if anything
        bool glyphkiln;
        bool symbolic;
    };
    const SameFileCase cases[] = {
        {"a font named like its font file", "font.gkf", "", {"font.gkf", "12", "128", "-bmp"},
         "Error saving .gkf file\n", "font.bmp", true, false},
        {"a hard link of the font at the image's name", "font.ttf", "font.bmp",
         {"font.ttf", "12", "128", "-bmp"}, "Error saving .bmp file\n", "font.gkf", true, false},
        {"texture over its input", "sample.gkf", "", {"texture", "sample.gkf", "sample.gkf"},
         "gkf: cannot create sample.gkf: it is the input file\n", "", false, false},
        {"texture through a link to its input", "sample.gkf", "link.png",
         {"texture", "sample.gkf", "link.png"}, "gkf: cannot create link.png: it is the input file\n",
         "", false, true},
        {"export whose descriptor is its input", "sample.gkf", "", {"export", "sample.gkf", "sample.gkf"},
         "gkf: cannot create sample.gkf: it is the input file\n", "", false, false},
    };
    for (const SameFileCase& tested : cases) {
        const TempDir folder;
        const Bytes input = tested.glyphkiln ? read_binary_file(test_font()) : sample_font_file();
        ASSERT_TRUE(write_binary_file(folder.file(tested.input), input));
        if (!tested.other_name.empty()) {
            const std::string from = folder.file(tested.input);
            const std::string to = folder.file(tested.other_name);
            ASSERT_EQ(tested.symbolic ? symlink(from.c_str(), to.c_str()) : link(from.c_str(), to.c_str()), 0);
        }
        const std::vector<std::string> before = folder_entries(folder.path());
        const ProcessResult result = tested.glyphkiln
                                         ? run_glyphkiln(tested.arguments, in_folder(folder.path()))
                                         : run_gkf(tested.arguments, in_folder(folder.path()));
        EXPECT_EQ(result.exit_status, 1) << tested.name;
        EXPECT_EQ(tested.glyphkiln ? result.stdout_text : result.stderr_text, tested.message) << tested.name;
        EXPECT_TRUE(read_binary_file(folder.file(tested.input)) == input) << tested.name;
        std::vector<std::string> expected = before;
        if (!tested.other_output.empty()) {
            EXPECT_TRUE(regular_file_at(folder.file(tested.other_output))) << tested.name;
            EXPECT_GT(read_binary_file(folder.file(tested.other_output)).size(), 1000u) << tested.name;
            expected.push_back(tested.other_output);
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(folder_entries(folder.path()), expected) << tested.name;
    }
}

// Two files on two filesystems that share an inode number are two files. Each
// fresh tmpfs gives its first file inode 2: with the input on one and the
// output on another, the output is written. The mounts are made in a private
// mount namespace, in a child process, which reports through a file.
TEST(OutputIsInput, OnlyWhenTheDeviceIsTheSameToo)
{
    const TempDir folder;
    const std::string input_folder = folder.file("a");
    const std::string output_folder = folder.file("b");
    ASSERT_EQ(mkdir(input_folder.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(output_folder.c_str(), 0755), 0);
    const std::string input = input_folder + "/in.gkf";
    const std::string output = output_folder + "/out.png";
    const std::string report = folder.file("report");

    const pid_t child = fork();
    if (child == 0) {
        const auto finish = [&report](int status, const std::string& text) {
            write_text_file(report, text);
            _exit(status);
        };
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", input_folder.c_str(), "tmpfs", 0, "size=1m") != 0 ||
            mount("tmpfs", output_folder.c_str(), "tmpfs", 0, "size=1m") != 0) {
            finish(77, std::string("no private mounts here: ") + std::strerror(errno));
        }
        struct stat input_status {};
        struct stat output_status {};
        if (!write_binary_file(input, sample_font_file()) ||
            !write_text_file(output, "an older texture\n") || stat(input.c_str(), &input_status) != 0 ||
            stat(output.c_str(), &output_status) != 0 || input_status.st_ino != output_status.st_ino) {
            finish(77, "the two mounts did not give their first files one inode number");
        }
        const ProcessResult result = run_gkf({"texture", input, output});
        const Bytes written = read_binary_file(output);
        const bool png = written.size() > 8 && written[1] == 'P' && written[2] == 'N' && written[3] == 'G';
        finish(result.exit_status == 0 && png ? 0 : 1,
               "exit status " + std::to_string(result.exit_status) + ", " + result.stderr_text);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << read_text_file(report);
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << read_text_file(report);
}

// A path of `length` bytes ending in `/name`, through folders made under
// `root` (no component longer than 200 bytes).
std::string path_of_length(const TempDir& root, std::size_t length, const std::string& name)
{
    std::string path = root.path();
    std::size_t left = length - path.size() - 1 - name.size();   // for "/folder" components
    while (left > 0) {
        const std::size_t component = left > 203 ? 200 : (left > 201 ? 100 : left - 1);
        path += "/" + std::string(component, 'd');
        left -= component + 1;
        if (mkdir(path.c_str(), 0755) != 0) {
            return "";
        }
    }
    return path + "/" + name;
}

// Every path the system takes can be written, however long, up to 4095
// bytes; a longer one is no path and is refused.
TEST(LongOutputPaths, AreWrittenUpToTheSystemsLimit)
{
    const struct {
        std::size_t length;
        bool glyphkiln;   // else gkf texture
    } cases[] = {{4088, false}, {4095, false}, {4095, true}, {4096, false}};
    for (const auto& tested : cases) {
        const std::string described =
            std::string(tested.glyphkiln ? "glyphkiln" : "gkf") + ", " + std::to_string(tested.length) + " bytes";
        const TempDir folder;
        const std::string path = path_of_length(folder, tested.length, tested.glyphkiln ? "f.gkf" : "out.png");
        ASSERT_EQ(path.size(), tested.length) << described;
        ProcessResult result;
        if (tested.glyphkiln) {
            const std::string font = path.substr(0, path.size() - 3) + "ttf";
            copy_file_to(test_font(), font);
            result = run_glyphkiln({font, "12", "128"});
        } else {
            ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
            result = run_gkf({"texture", "sample.gkf", path}, in_folder(folder.path()));
        }
        if (tested.length >= 4096) {
            EXPECT_EQ(result.exit_status, 1) << described;
            EXPECT_EQ(result.stderr_text, "gkf: cannot create " + path + ": File name too long\n") << described;
            continue;
        }
        EXPECT_EQ(result.exit_status, 0) << described;
        EXPECT_EQ(result.stdout_text + result.stderr_text, "") << described;
        EXPECT_TRUE(regular_file_at(path)) << described;
        const std::vector<std::string> expected =
            tested.glyphkiln ? std::vector<std::string>{"f.gkf", "f.ttf"} : std::vector<std::string>{"out.png"};
        EXPECT_EQ(folder_entries(path.substr(0, path.rfind('/'))), expected) << described;
    }
}

}  // namespace
