// Hidden temporary names with random endings.
#include "files/temporary_names.h"

#include "files/interrupt_cleanup.h"

#include <sys/random.h>

#include <array>
#include <cerrno>

namespace {

// Replaces the last six characters of `name` with random letters and digits.
bool randomise_ending(std::string& name)
{
    static constexpr char alphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::array<unsigned char, 6> random{};
    // Anything but all six bytes counts as failure, and the caller then gives up.
    if (getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        return false;
    }
    // The only caller's candidate ends in ".XXXXXX", so the six characters replaced are the X's.
    const std::size_t start = name.size() - random.size();
    for (std::size_t index = 0; index < random.size(); ++index) {
        // The remainder modulo 62 picks a character, since sizeof counts the terminating NUL; byte
        // 200 gives index 14, 'o'.
        name[start + index] = alphabet[random[index] % (sizeof alphabet - 1)];
    }
    return true;
}

}  // namespace

int create_hidden_temporary(int folder, const std::string& output_name,
                            const std::function<int(const std::string& name)>& create,
                            std::string& name, int& handle)
{
    constexpr std::size_t longest_kept_name = 200;
    constexpr int tries = 100;
    // At most 1 + 200 + 7 = 208 bytes, whatever the output name's length; the leading dot hides
    // the file.
    std::string candidate = "." + output_name.substr(0, longest_kept_name) + ".XXXXXX";
    for (int attempt = 0; attempt < tries; ++attempt) {
        // The same candidate is randomised again on each try, so only its last six characters
        // change between tries.
        if (!randomise_ending(candidate)) {
            return -1;
        }
        const int result =
            create_removed_on_interrupt(folder, candidate, [&] { return create(candidate); }, handle);
        if (result >= 0) {
            name = candidate;
            return result;
        }
        // Only a taken name is worth another try; any other failure from `create` ends the search
        // with its errno.
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}
