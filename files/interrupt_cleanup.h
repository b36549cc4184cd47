// Temporary files that must not outlive the process when it is interrupted:
// SIGINT, SIGTERM or SIGHUP remove them before the signal ends the process.
#pragma once

#include <csignal>
#include <functional>
#include <string>

// Creates a file through `create` and registers it, as `name` in the folder
// open as `folder`, for removal should SIGINT, SIGTERM or SIGHUP end the
// process. The signals are held back from before the file exists until it is
// registered, so that none falls in between. The first call installs the
// handler for those signals (a signal the process ignores stays ignored); it
// removes every registered name, then lets the signal end the process as it
// would have, with the same status.
//
// `create` makes the file at `name` in `folder` and returns 0 or more (a
// descriptor, say), or -1 with errno set. Returns what `create` returned, with
// `handle` set for forget_on_interrupt. Returns -1 with errno set, `handle`
// -1 and nothing registered when `create` fails, or when the name cannot be
// registered (ENAMETOOLONG: longer than a file name may be; EMFILE: every one
// of the few slots in use), in which case `create` is not called.
//
// Names are relative to the folder, whatever the length of its path, so
// `folder` must stay open until the name is forgotten. Limits: one thread; a
// handler another part of the program installs for these signals later
// replaces this one; SIGKILL cannot be caught.
int create_removed_on_interrupt(int folder, const std::string& name,
                                const std::function<int()>& create, int& handle);

// Stops removing the registered file of `handle` (-1 is ignored). Call it
// after the file has been renamed or removed, never before: until then an
// interruption must still remove it.
void forget_on_interrupt(int handle);

// Defers SIGINT, SIGTERM and SIGHUP for its lifetime: one that arrives
// meanwhile is delivered when the object ends, which restores the signal
// mask it found.
class InterruptsDeferred {
public:
    InterruptsDeferred();
    ~InterruptsDeferred();
    InterruptsDeferred(const InterruptsDeferred&) = delete;
    InterruptsDeferred& operator=(const InterruptsDeferred&) = delete;

private:
    sigset_t previous_mask_{};
};
