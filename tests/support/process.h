// Running the built glyphkiln and gkf binaries as a user would, for black-box tests.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exit_status = -1;    // -1 when the process did not exit normally
    std::string stdout_text;
    std::string stderr_text;
};

struct ProcessOptions {
    std::string working_directory;   // empty: the test's own
    bool unset_term = false;         // run with TERM removed from the environment
    long address_space_limit = 0;    // bytes; 0: no limit
    std::string stdout_file;         // standard output goes there instead of being captured
};

// Options that only set the working directory.
ProcessOptions in_folder(const std::string& working_directory);

// Runs `program` with `arguments` (argv[1] onwards), standard input closed,
// and returns its exit status and everything it wrote.
ProcessResult run_process(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options = {});

// run_process on the glyphkiln binary of this build.
ProcessResult run_glyphkiln(const std::vector<std::string>& arguments,
                            const ProcessOptions& options = {});

// run_process on the gkf binary of this build.
ProcessResult run_gkf(const std::vector<std::string>& arguments, const ProcessOptions& options = {});
