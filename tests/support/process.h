// Running the built glyphkiln and gkf binaries as a user would, for black-box tests.
#pragma once

#include "tests/support/temp_dir.h"

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

struct ProcessResult {
    int exit_status = -1;    // -1 when the process did not exit normally
    int end_signal = 0;      // the signal that ended it, or 0
    std::string stdout_text;
    std::string stderr_text;
};

struct ProcessOptions {
    std::string working_directory;   // empty: the test's own
    bool unset_term = false;         // run with TERM removed from the environment
    long address_space_limit = 0;    // bytes; 0: no limit
    long file_size_limit = 0;        // bytes any file may grow to (ulimit -f); 0: no limit
    unsigned time_limit = 0;         // seconds before SIGALRM ends it, for runs that could hang; 0: none
    std::string stdout_file;         // standard output goes there instead of being captured
};

// Options that only set the working directory.
ProcessOptions in_folder(const std::string& working_directory);

// Runs `program` with `arguments` (argv[1] onwards), standard input closed,
// and returns its exit status and everything it wrote.
ProcessResult run_process(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options = {});

// A process started and not yet waited for.
struct StartedProcess {
    pid_t pid = -1;
    std::unique_ptr<TempDir> capture;   // where its output streams go
};

// Starts `program` as run_process does, without waiting for it.
StartedProcess start_process(const std::string& program, const std::vector<std::string>& arguments,
                             const ProcessOptions& options = {});

// Waits for a started process to end, and returns how it ended and what it wrote.
ProcessResult wait_for_process(StartedProcess& process);

// run_process on the glyphkiln binary of this build.
ProcessResult run_glyphkiln(const std::vector<std::string>& arguments,
                            const ProcessOptions& options = {});

// run_process on the gkf binary of this build.
ProcessResult run_gkf(const std::vector<std::string>& arguments, const ProcessOptions& options = {});
