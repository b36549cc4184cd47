// A file descriptor owned: closed when its holder ends.
#pragma once

#include <unistd.h>

// Owns one descriptor (or none, -1) and closes it when it ends or is given
// another. Errors of the close are ignored: only descriptors whose writes
// need no checking belong in one (folders, files only read).
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }

    // Closes the descriptor held, if any, and holds `descriptor` instead.
    void reset(int descriptor = -1)
    {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
        descriptor_ = descriptor;
    }

    // Gives the descriptor up without closing it.
    int release()
    {
        const int released = descriptor_;
        descriptor_ = -1;
        return released;
    }

private:
    int descriptor_ = -1;
};
