// Removing registered temporary files when an interrupting signal arrives.
// A slot is filled only while the signals are held back and emptied by one
// write, so the handler never sees one half-written; it calls only
// async-signal-safe functions (unlinkat, sigaction, raise).
#include "files/interrupt_cleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace {

constexpr int interrupting_signals[] = {SIGINT, SIGTERM, SIGHUP};

// A program has at most a few outputs on the way at once (gkf export: two).
constexpr int slot_count = 8;

// A name in a folder: a path of any length, removed with one unlinkat.
struct Slot {
    int folder;
    char name[NAME_MAX + 1];
    volatile std::sig_atomic_t used;
};

Slot slots[slot_count];
bool handler_installed = false;

extern "C" void remove_registered_files(int signal_number)
{
    for (Slot& slot : slots) {
        if (slot.used != 0) {
            unlinkat(slot.folder, slot.name, 0);
        }
    }
    // Back to the default action, then the same signal again: it is delivered
    // as soon as this handler returns, and ends the process as it would have.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal_number, &default_action, nullptr);
    // Nothing is left to do should it fail: the handler returns and the run goes on.
    static_cast<void>(raise(signal_number));
}

void install_handler()
{
    for (const int signal_number : interrupting_signals) {
        struct sigaction current {};
        if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;   // e.g. nohup's SIGHUP: ignored before, ignored still
        }
        struct sigaction action {};
        action.sa_handler = remove_registered_files;
        sigemptyset(&action.sa_mask);
        for (const int other : interrupting_signals) {
            sigaddset(&action.sa_mask, other);
        }
        sigaction(signal_number, &action, nullptr);
    }
    handler_installed = true;
}

sigset_t interrupting_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal_number : interrupting_signals) {
        sigaddset(&set, signal_number);
    }
    return set;
}

// The handle of a free slot now holding `name` in `folder`, or -1 with errno set.
int register_name(int folder, const std::string& name)
{
    if (name.size() > NAME_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    for (int handle = 0; handle < slot_count; ++handle) {
        Slot& slot = slots[handle];
        if (slot.used == 0) {
            slot.folder = folder;
            std::memcpy(slot.name, name.c_str(), name.size() + 1);
            slot.used = 1;
            if (!handler_installed) {
                install_handler();
            }
            return handle;
        }
    }
    errno = EMFILE;
    return -1;
}

}  // namespace

int create_removed_on_interrupt(int folder, const std::string& name,
                                const std::function<int()>& create, int& handle)
{
    // Registered before it is made, so that a name that cannot be registered
    // costs no file to take back.
    const InterruptsDeferred deferred;
    handle = register_name(folder, name);
    if (handle < 0) {
        return -1;
    }
    const int result = create();
    if (result < 0) {
        const int error_number = errno;
        forget_on_interrupt(handle);
        handle = -1;
        errno = error_number;
    }
    return result;
}

void forget_on_interrupt(int handle)
{
    if (handle >= 0 && handle < slot_count) {
        slots[handle].used = 0;
    }
}

InterruptsDeferred::InterruptsDeferred()
{
    const sigset_t set = interrupting_set();
    sigprocmask(SIG_BLOCK, &set, &previous_mask_);
}

InterruptsDeferred::~InterruptsDeferred()
{
    sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
}
