// Child processes with captured output.
#include "tests/support/process.h"

#include "tests/support/files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

ProcessOptions in_folder(const std::string& working_directory)
{
    ProcessOptions options;
    options.working_directory = working_directory;
    return options;
}

StartedProcess start_process(const std::string& program, const std::vector<std::string>& arguments,
                             const ProcessOptions& options)
{
    StartedProcess started;
    // The capture folder lives as long as the StartedProcess, and the output files are removed
    // with it.
    started.capture = std::make_unique<TempDir>();
    // The capture paths are built in the parent before fork.
    const std::string stdout_path = started.capture->file("stdout");
    const std::string stderr_path = started.capture->file("stderr");

    // argv points into `program` and `arguments`, which both stay alive until execv. execv
    // requires the trailing null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // If fork fails, pid is −1 and wait_for_process does not wait.
    started.pid = fork();
    if (started.pid == 0) {
        // Standard input comes from /dev/null, so any read gets end of file.
        const int input = open("/dev/null", O_RDONLY);
        const std::string& output_path =
            options.stdout_file.empty() ? stdout_path : options.stdout_file;
        const int output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errors = open(stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // All three streams are redirected before chdir, so a relative stdout_file is resolved
        // against the test's folder, not the child's. Exit code 126 marks a setup failure and 127
        // a failed exec, the codes shells use for "cannot run" and "not found".
        if (input < 0 || output < 0 || errors < 0 || dup2(input, 0) < 0 || dup2(output, 1) < 0 ||
            dup2(errors, 2) < 0) {
            _exit(126);
        }
        if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0) {
            _exit(126);
        }
        if (options.unset_term) {
            unsetenv("TERM");
        }
        // The results of setrlimit are not checked.
        if (options.address_space_limit > 0) {
            const rlim_t limit = static_cast<rlim_t>(options.address_space_limit);
            const struct rlimit bounds {limit, limit};
            setrlimit(RLIMIT_AS, &bounds);
        }
        if (options.file_size_limit > 0) {
            const rlim_t limit = static_cast<rlim_t>(options.file_size_limit);
            const struct rlimit bounds {limit, limit};
            setrlimit(RLIMIT_FSIZE, &bounds);
        }
        // SIGALRM's default action ends the process, and it is reported through end_signal.
        if (options.time_limit > 0) {
            alarm(options.time_limit);   // survives execv
        }
        execv(program.c_str(), argv.data());
        // _exit skips the atexit handlers and stdio buffers inherited from the parent.
        _exit(127);
    }
    return started;
}

ProcessResult wait_for_process(StartedProcess& process)
{
    ProcessResult result;
    int status = 0;
    // When waitpid fails or was never called, the result keeps exit_status −1 and end_signal 0.
    if (process.pid > 0 && waitpid(process.pid, &status, 0) == process.pid) {
        if (WIFEXITED(status)) {
            result.exit_status = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            result.end_signal = WTERMSIG(status);
        }
    }
    // The pid is cleared so that a second call does not wait again.
    process.pid = -1;
    if (process.capture) {
        // When stdout_file was given, the captured stdout file is never created, and this reads as
        // empty.
        result.stdout_text = read_text_file(process.capture->file("stdout"));
        result.stderr_text = read_text_file(process.capture->file("stderr"));
    }
    return result;
}

ProcessResult run_process(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options)
{
    StartedProcess started = start_process(program, arguments, options);
    return wait_for_process(started);
}

ProcessResult run_glyphkiln(const std::vector<std::string>& arguments, const ProcessOptions& options)
{
    // GLYPHKILN_BINARY and GKF_BINARY are macros that the build must define.
    return run_process(GLYPHKILN_BINARY, arguments, options);
}

ProcessResult run_gkf(const std::vector<std::string>& arguments, const ProcessOptions& options)
{
    return run_process(GKF_BINARY, arguments, options);
}
