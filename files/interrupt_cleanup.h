// Temporary files that must not outlive the process when it is interrupted:
// SIGINT, SIGTERM or SIGHUP remove them before the signal ends the process.
#pragma once

#include <csignal>
#include <string>

// Registers the temporary file at `path` for removal should SIGINT, SIGTERM or
// SIGHUP end the process, and installs the handler for those signals the
// first time (a signal the process ignores stays ignored). The handler
// unlinks every registered path, then lets the signal end the process as it
// would have, with the same status.
//
// Returns a handle for forget_on_interrupt, or -1 when the path cannot be
// registered (too long, or every one of the few slots in use); the caller
// then must not create the file. Register with the signals deferred (see
// InterruptsDeferred) around the creation, so that no signal falls between
// the file's creation and its registration.
//
// Limits: one thread; a handler another part of the program installs for
// these signals later replaces this one; SIGKILL cannot be caught.
int remove_on_interrupt(const std::string& path);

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
