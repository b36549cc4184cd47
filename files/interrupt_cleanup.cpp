// Removing registered temporary files when an interrupting signal arrives.
// Everything the handler touches is written before the slot is marked used,
// and the handler calls only async-signal-safe functions (unlink, sigaction,
// raise).
#include "files/interrupt_cleanup.h"

#include <climits>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

constexpr int interrupting_signals[] = {SIGINT, SIGTERM, SIGHUP};

// A program has at most a few outputs on the way at once (gkf export: two).
constexpr int slot_count = 8;

struct Slot {
    char path[PATH_MAX];
    volatile std::sig_atomic_t used;
};

Slot slots[slot_count];
bool handler_installed = false;

extern "C" void remove_registered_files(int signal_number)
{
    for (Slot& slot : slots) {
        if (slot.used != 0) {
            unlink(slot.path);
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

}  // namespace

int remove_on_interrupt(const std::string& path)
{
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    for (int handle = 0; handle < slot_count; ++handle) {
        Slot& slot = slots[handle];
        if (slot.used == 0) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.used = 1;
            if (!handler_installed) {
                install_handler();
            }
            return handle;
        }
    }
    return -1;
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
